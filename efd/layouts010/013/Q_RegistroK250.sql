-- Production by third parties: the items of the company's processing schedules ('B' lines)
-- closed in the period, per closing day and product.
select /*PRG# 8819*/ 'K250' reg,
       to_char(cast(o.data_encerramento as date), 'ddmmyyyy') dt_prod,
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(round(sum(it.quantidade_produzida), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       cast(o.data_encerramento as date) data_encerramento,
       p.codigo_produto
  from tresk_pcp.item_tabela_pcp it
--#include OrdemDoItemK
  join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
  join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
 where lp.codigo_empresa
--#include EmpresasDoBlocoK
   and lp.tipo_processo = 'B'
   and cast(o.data_encerramento as date) between :data_inicial and :data_final
   and (p.movimentacao_producao = 'M' or o.origem = 'B')
 group by cast(o.data_encerramento as date), p.codigo_produto
 order by cast(o.data_encerramento as date), p.codigo_produto collate "C"
