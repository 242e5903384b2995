-- The entry invoices behind an indirect export: the entry items of the 1105 line's product
-- registered for its container, with the cancelled rule of record 1105.
--#include Colunas1110
  from tresk_ven.container_export_indireta x
  join tresk_ven.container c on c.id_container = x.id_container
  join tresk_fis.v_nota_entrada_icms v on v.sequencial_nota = x.sequencial_nota_entrada
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :ID_APURACAO_ICMS
 where x.id_container = :ID_CONTAINER
   and v.codigo_produto ~ '^[0-9]+$'
   and cast(v.codigo_produto as numeric) = :CODIGO_PRODUTO
--#include SituacaoDasNotas1105
 order by v.data_emissao, v.id_nota_fiscal, v.id_item_nota
