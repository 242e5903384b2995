-- Production by other parties: the items of the company group's orders that are not joint, on
-- lines producing through other parties, closed in the window, of products produced through
-- their ledger or of orders of that origin; one line per closing date and product.
with grupo as (
--#include GrupoBlocoK
)
select 'K250' reg,
       to_char(o.data_encerramento::date, 'ddmmyyyy') dt_prod,
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(sum(it.quantidade_produzida), 'FM9999999999999990.000'), '.', ',') qtd,
       o.data_encerramento::date data_encerramento,
       p.codigo_produto
--#include ItensDeTerceirosK
--#include SemProducaoConjunta
   and o.data_encerramento::date between cast(:data_inicial as date) and cast(:data_final as date)
   and (p.movimentacao_producao = 'M' or o.origem = 'B')
 group by o.data_encerramento::date, p.codigo_produto
 order by o.data_encerramento::date, p.codigo_produto collate "C"
