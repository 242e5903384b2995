-- The items of the exit invoices of the orders in the invoice's containers: one line per item
-- and container; cancelled documents only when the period counts them. The container and the
-- period follow the written fields, for record 1110.
select /*PRG# 8819*/ '1105' reg,
       coalesce(nullif(btrim(v.modelo), ''), '55') cod_mod,
       substr(v.serie, 1, 3) serie,
       substr(v.documento, 1, 9) num_doc,
       v.chave_acesso chv_nfe,
       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       v.codigo_produto cod_item,
       c.id_container,
       a.id_apuracao_icms
  from tresk_ven.container c
  join tresk_mat.nota_saida ns on ns.sequencial_pedido = c.sequencial_pedido
  join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = ns.id_nota_fiscal
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where c.id_invoice = :id_invoice
--#include SituacaoDasNotas1105
 order by v.id_nota_fiscal, v.id_item_nota, c.id_container
