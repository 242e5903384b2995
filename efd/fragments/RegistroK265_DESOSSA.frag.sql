-- Consumption of a reprocessing document from the deboning weighings of its own order: the raw
-- materials of the product's group (the product itself included), leftover lots apart, shared
-- by weight. The product must have a technical sheet.
with grupo as (
--#include GrupoBlocoK
),
pesagens as (
  select w.codigo_produto, w.codigo_material, sum(pd.peso) peso
--#include PesagensDesossaK
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = w.sequencial_produto
    join tresk_ven.produto k on k.codigo_produto = :codigo_produto and k.id_grupo = gm.id_grupo
   where o.id_tabela_pcp = :id_tabela_pcp
     and o.operacao = 'R'
     and pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
--#include SemLotesDeSobraK
   group by w.codigo_produto, w.codigo_material
),
partes as (
  select p.*, sum(p.peso) over () peso_total from pesagens p
)
select 'K265' reg,
       left(p.codigo_produto, 60) cod_item,
       replace(to_char(round(cast(:peso_produzido as numeric) * p.peso / p.peso_total, 6),
                       'FM9999999999999990.000'), '.', ',') qtd_enc,
       '0' cod_ins_subst,
       p.codigo_material,
       'P' tipo_material
  from partes p
 where p.peso_total > 0
 order by p.codigo_produto collate "C"
