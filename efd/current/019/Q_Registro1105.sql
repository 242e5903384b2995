-- The items of the exit documents of the finished orders loaded into the invoice's
-- containers, one line per item even when the order fills several containers (the lowest
-- container stands for them; record 1110 gathers the purchases of all of them). Cancelled and
-- denied documents count only when the period says so.
select '1105' reg,
       coalesce(nullif(trim(v.modelo), ''), '55') cod_mod,
       substr(v.serie, 1, 3) serie,
       substr(v.documento, 1, 9) num_doc,
       v.chave_acesso chv_nfe,
       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       v.codigo_produto cod_item,
       min(c.id_container) id_container,
       a.id_apuracao_icms
  from tresk_ven.container c
  join tresk_ven.pedido pe on pe.sequencial_pedido = c.sequencial_pedido and pe.situacao = 'F'
  join tresk_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
  join tresk_fis.v_nota_saida_icms v on v.sequencial_nota_saida = ns.sequencial_nota_saida
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where c.id_invoice = :id_invoice
   and ((a.considera_nota_cancelada_1100 = 0 and v.cod_sit not in ('02', '03', '04', '05'))
        or a.considera_nota_cancelada_1100 = 1)
 group by v.id_item_nota, v.modelo, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.codigo_produto,
          a.id_apuracao_icms, v.id_nota_fiscal, v.numero_item
 order by v.data_emissao, v.id_nota_fiscal, v.numero_item
