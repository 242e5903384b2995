-- Export invoices whose bill of lading is dated in the period, with a container of a finished
-- order invoiced by a valid exit document of the company issued in the period, and with a
-- destination country.
select /*PRG# 8819*/ '1100' reg,
       0 ind_doc,
       i.id_ordem_venda nro_de,
       to_char(i.data_bl, 'ddmmyyyy') dt_de,
       0 nat_exp,
       substr(tresk.so_numero(i.numero_re), 1, 12) nro_re,
       to_char(i.data_bl, 'ddmmyyyy') dt_re,
       i.numero_bl chc_emb,
       to_char(i.data_bl, 'ddmmyyyy') dt_chc,
       to_char(i.data_averbacao_sd, 'ddmmyyyy') dt_avb,
       10 tp_chc,
       coalesce(cast(p.codigo_siscomex as text), substr(cast(p.codigo_bacen as text), 1, 3)) pais,
       i.id_invoice
  from tresk_ven.invoice i
  join tresk_ven.ordem_venda o on o.id_ordem_venda = i.id_ordem_venda
  join tresk_fis.pais p on p.id_pais = o.pais_destino
 where i.data_bl between :data_inicial and :data_final
   and exists (select 1
                 from tresk_ven.container c
                 join tresk_ven.pedido pe on pe.sequencial_pedido = c.sequencial_pedido
                 join tresk_mat.nota_saida ns on ns.sequencial_pedido = pe.sequencial_pedido
                 join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = ns.id_nota_fiscal
                where c.id_invoice = i.id_invoice
                  and pe.situacao = 'F'
                  and v.codigo_empresa = :codigo_empresa
                  and v.data_emissao between :data_inicial and :data_final
                  and v.cod_sit not in ('02', '03', '04', '05'))
 order by i.id_invoice
