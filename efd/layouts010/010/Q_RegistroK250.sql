-- Production by third parties: the items (of EFD type 03 or 04) of the entry invoices that
-- returned the processing of the company's 'B' schedules closed in the period.
select /*PRG# 8819*/ 'K250' reg,
       to_char(cast(o.data_fechamento as date), 'ddmmyyyy') dt_prod,
       left(coalesce(p.codigo_produto, 'M' || cast(m.codigo_material as text)), 60) cod_item,
       replace(to_char(round(sum(ie.quantidade), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       o.id_tabela_pcp
  from tresk_pcp.tabela_pcp_ret_beneficiamento rb
  join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = rb.id_tabela_pcp
  join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
  join tresk_mat.item_entrada ie on ie.sequencial_nota_entrada = rb.sequencial_nota_entrada
  join tresk_mat.material m on m.codigo_material = ie.codigo_material
  join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
  left join lateral (select pr.codigo_produto from tresk_ven.produto pr
                      where pr.codigo_material = m.codigo_material
                      order by pr.sequencial_produto limit 1) p on true
 where lp.codigo_empresa = :codigo_empresa
   and lp.tipo_processo = 'B'
   and cast(o.data_fechamento as date) between :data_inicial and :data_final
   and t.codigo_tipo_efd in ('03', '04')
 group by cast(o.data_fechamento as date), p.codigo_produto, m.codigo_material, o.id_tabela_pcp
