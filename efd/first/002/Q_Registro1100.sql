-- Layout 002: the sales order's company is listed; the country by its own code.
select /*PRG# 8424*/ '1100' reg, '0' ind_doc, cast(o.id_ordem_venda as text) nro_de,
       to_char(v.data_bl, 'DDMMYYYY') dt_de, '0' nat_exp,
       substr(tresk.so_numero(v.numero_re), 1, 12) nro_re,
       to_char(v.data_bl, 'DDMMYYYY') dt_re, v.numero_bl chc_emb, to_char(v.data_bl, 'DDMMYYYY') dt_chc,
       to_char(v.data_averbacao_sd, 'DDMMYYYY') dt_avb, '10' tp_chc,
       p.codigo_pais pais,
       v.id_invoice
  from tresk_ven.invoice v
  join tresk_ven.ordem_venda o on o.id_ordem_venda = v.id_ordem_venda
  left join tresk_fis.pais p on p.id_pais = o.pais_destino
 where v.data_bl between cast(:data_inicial as date) and cast(:data_final as date)
   and o.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and exists (select 1
                 from tresk_ven.container c
                 join tresk_ven.pedido pd on pd.sequencial_pedido = c.sequencial_pedido and pd.situacao = 'F'
                where c.id_invoice = v.id_invoice)
 order by v.id_invoice
