-- The products of the joint orders by other parties closed on a K300 date.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K301' reg,
         left(p.codigo_produto, 60) cod_item,
         replace(to_char(sum(it.quantidade_produzida), 'FM9999999999999990.000'), '.', ',') qtd
--#include ItensDeTerceirosK
     and o.producao_conjunta = 1
     and o.data_encerramento::date = cast(:data_producao as date)
     and (p.movimentacao_producao = 'M' or o.origem = 'B')
   group by p.codigo_produto
) k
order by cod_item collate "C"
