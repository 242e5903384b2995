-- Joint production by other parties: the closing dates of the company group's joint orders on
-- lines producing through other parties, closed in the window, of products produced through
-- their ledger or of orders of that origin.
with grupo as (
--#include GrupoBlocoK
)
select distinct 'K300' reg,
       to_char(o.data_encerramento::date, 'ddmmyyyy') dt_prod,
       o.data_encerramento::date data_encerramento
  from tresk_pcp.tabela_pcp o
  join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
  join grupo g on g.codigo_empresa = lp.codigo_empresa
  join tresk_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
  join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
 where lp.tipo_processo = 'B'
   and o.producao_conjunta = 1
   and o.data_encerramento::date between cast(:data_inicial as date) and cast(:data_final as date)
   and (p.movimentacao_producao = 'M' or o.origem = 'B')
 order by data_encerramento
