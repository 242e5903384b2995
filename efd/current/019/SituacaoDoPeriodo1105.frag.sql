  -- cancelled and denied documents count only when the period says so
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where c.id_invoice = :id_invoice
--#include SituacaoDasNotas1105
 group by v.id_item_nota, v.modelo, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.codigo_produto,
          a.id_apuracao_icms, v.id_nota_fiscal, v.numero_item
