-- Production by third parties: the goods returned for the company's processing schedules
-- closed in the period, per closing day, item and schedule.
select /*PRG# 8819*/ 'K250' reg,
       to_char(cast(o.data_fechamento as date), 'ddmmyyyy') dt_prod,
       left(coalesce(p.codigo_produto, 'M' || cast(m.codigo_material as text)), 60) cod_item,
       replace(to_char(round(sum(ie.quantidade), 3), 'fm9999999999999990.000'), '.', ',') qtd,
       o.id_tabela_pcp
  from tresk_pcp.tabela_pcp o
  join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
  join tresk_pcp.tabela_pcp_ret_beneficiamento rb on rb.id_tabela_pcp = o.id_tabela_pcp
  join tresk_mat.nota_entrada n on n.sequencial_nota_entrada = rb.sequencial_nota_entrada
  join tresk_mat.item_entrada ie on ie.sequencial_nota_entrada = n.sequencial_nota_entrada
  join tresk_mat.material m on m.codigo_material = ie.codigo_material
  join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
  left join tresk_ven.produto p on p.codigo_material = m.codigo_material and m.tipo_material = 'P'
 where lp.codigo_empresa = :codigo_empresa
   and lp.tipo_processo = 'B'
   and cast(o.data_fechamento as date) between cast(:data_inicial as date) and cast(:data_final as date)
   and t.codigo_tipo_efd in ('03', '04')
 group by cast(o.data_fechamento as date), coalesce(p.codigo_produto, 'M' || cast(m.codigo_material as text)),
          o.id_tabela_pcp
