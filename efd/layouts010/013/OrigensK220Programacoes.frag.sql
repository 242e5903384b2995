  union all
  -- reclassification schedules: the order's product into each product of the schedule's items
  select cast(o.data_programacao as date), po.codigo_produto, pi.codigo_produto, po.codigo_produto, pi.codigo_produto,
         sum(le.peso), sum(le.peso), 'P', 'OP'
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
--#include ItensDaProgramacaoK220
   where lp.codigo_empresa = :codigo_empresa
     and o.operacao = 'C'
     and cast(o.data_programacao as date) between :data_inicial and :data_final
     and mo.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
   group by po.codigo_produto, cast(o.data_programacao as date), pi.codigo_produto
