-- Export invoices of the period with a finished order's container, whose order has an exit
-- note of a listed company with an electronic document.
select /*PRG# 8424*/ '1100' reg, '0' ind_doc, cast(o.id_ordem_venda as text) nro_de,
       to_char(v.data_bl, 'DDMMYYYY') dt_de, '0' nat_exp,
       substr(tresk.so_numero(v.numero_re), 1, 12) nro_re,
       to_char(v.data_bl, 'DDMMYYYY') dt_re, v.numero_bl chc_emb, to_char(v.data_bl, 'DDMMYYYY') dt_chc,
       to_char(v.data_averbacao_sd, 'DDMMYYYY') dt_avb, '10' tp_chc,
       coalesce(cast(p.codigo_siscomex as text), substr(cast(p.codigo_bacen as text), 1, 3)) pais,
       v.id_invoice
  from tresk_ven.invoice v
  join tresk_ven.ordem_venda o on o.id_ordem_venda = v.id_ordem_venda
  left join tresk_fis.pais p on p.id_pais = o.pais_destino
 where v.data_bl between cast(:data_inicial as date) and cast(:data_final as date)
   and exists (select 1
                 from tresk_ven.container c
                 join tresk_ven.pedido pd on pd.sequencial_pedido = c.sequencial_pedido and pd.situacao = 'F'
                 join tresk_mat.nota_saida s on s.sequencial_pedido = pd.sequencial_pedido
                 join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = s.id_nota_fiscal
                where c.id_invoice = v.id_invoice
                  and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1))
 order by v.id_invoice
