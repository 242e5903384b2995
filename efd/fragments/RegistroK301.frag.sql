-- The products of the joint orders by other parties closed on a K300 date.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K301' reg,
         left(p.codigo_produto, 60) cod_item,
         replace(to_char(sum(it.quantidade_produzida), 'FM9999999999999990.000'), '.', ',') qtd
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
    join tresk_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
    join tresk_ven.produto p on p.sequencial_produto = it.sequencial_produto
   where lp.tipo_processo = 'B'
     and o.producao_conjunta = 1
     and o.data_encerramento::date = cast(:data_producao as date)
     and (p.movimentacao_producao = 'M' or o.origem = 'B')
   group by p.codigo_produto
) k
order by cod_item collate "C"
