-- The items of the exit documents of the finished orders loaded into the invoice's
-- containers, one line per item even when the order fills several containers (the lowest
-- container stands for them; record 1110 gathers the purchases of all of them).
select '1105' reg,
       coalesce(nullif(trim(v.modelo), ''), '55') cod_mod,
       substr(v.serie, 1, 3) serie,
       substr(v.documento, 1, 9) num_doc,
       v.chave_acesso chv_nfe,
       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       v.codigo_produto cod_item,
--#include ContainerEPeriodo1105
  from tresk_ven.container c
  join tresk_ven.pedido pe on pe.sequencial_pedido = c.sequencial_pedido and pe.situacao = 'F'
  join tresk_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
  join tresk_fis.v_nota_saida_icms v on v.sequencial_nota_saida = ns.sequencial_nota_saida
--#include SituacaoDoPeriodo1105
 order by v.data_emissao, v.id_nota_fiscal, v.numero_item
