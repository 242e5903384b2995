-- Joint production by other parties: the closing dates of the company group's joint orders on
-- lines producing through other parties, closed in the window, of products produced through
-- their ledger or of orders of that origin.
with grupo as (
--#include GrupoBlocoK
)
select distinct 'K300' reg,
       to_char(o.data_encerramento::date, 'ddmmyyyy') dt_prod,
       o.data_encerramento::date data_encerramento
--#include ItensDeTerceirosK
   and o.producao_conjunta = 1
   and o.data_encerramento::date between cast(:data_inicial as date) and cast(:data_final as date)
   and (p.movimentacao_producao = 'M' or o.origem = 'B')
 order by data_encerramento
