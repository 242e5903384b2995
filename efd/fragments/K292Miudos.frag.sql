-- Joint production inputs from the offal yield: per receiving product of a cattle species that
-- is raw material of the group of a K291 product with a technical sheet, the heads slaughtered
-- in the range on the company group's lines, weighted over the weight the joint orders of those
-- groups produced in the range. No weight produced gives no line instead of a division by zero.
-- Which K291 products count and how the heads are weighted is the layout's own.
with grupo as (
--#include GrupoBlocoK
),
grupos as (
  select distinct k.id_grupo
--#include ProdutosDaLinhaK292Miudos
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
),
cabecas as (
  select r.codigo_produto, r.codigo_material, count(*) cabecas
--#include AbatesK
    join tresk_ven.produto r on r.codigo_material = eg.codigo_material_recebimento and coalesce(r.principal, 1) = 1
   where la.data between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.grupo_materia_prima gm join grupos x on x.id_grupo = gm.id_grupo
                  where gm.sequencial_produto = r.sequencial_produto)
   group by r.codigo_produto, r.codigo_material
),
produzido as (
  select le.peso
--#include LotesProduzidosK
    join grupos x on x.id_grupo = p.id_grupo
--#include LotesDeRendimentoK
     and o.producao_conjunta = 1
     and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select pp.peso
    from tresk_pcp.pesagem_produto pp
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = pp.id_parametro_lote
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = pp.id_tabela_pcp
--#include PesagensDeProdutoK
    join grupos x on x.id_grupo = p.id_grupo
   where pl.origem = 'M' and pl.rendimento = 1
     and o.producao_conjunta = 1
     and pp.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select c.quantidade
--#include EntradasManuaisK
    join grupos x on x.id_grupo = p.id_grupo
   where c.operacao = 'E' and c.origem = 'M'
     and o.origem = 'M' and o.producao_conjunta = 1
     and c.data_saldo between cast(:data_inicial as date) and cast(:data_final as date)
),
total as (
  select sum(peso) peso from produzido
)
select * from (
  select 'K292' reg,
         left(c.codigo_produto, 60) cod_item,
--#include QuantidadeK292Miudos
         c.codigo_material,
         'P' tipo_material
    from cabecas c
   cross join total t
   where t.peso > 0
) k
order by cod_item collate "C"
