-- The leftovers of the sources, per product and programming day.
sobras as (
  select f.codigo_produto, f.data_programacao, sum(f.qtde_sobra) qtde_sobra
    from fontes f
   where f.fonte = 4
   group by f.codigo_produto, f.data_programacao
),
