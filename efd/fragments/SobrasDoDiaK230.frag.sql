-- The leftovers summed apart per item and programming day; they count against the document of
-- that item that starts on that day.
sobras as (
  select f.codigo_produto, f.data_programacao dia, sum(f.qtde_sobra) qtde_sobra
    from fontes f
   where f.fonte = 4
   group by f.codigo_produto, f.data_programacao
),
