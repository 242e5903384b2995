-- Joint production inputs from deboning: the weighings of the company group's joint orders in
-- the range, leftover lots apart, of products that are raw material of the group of a product
-- of the period's K291 lines (scratch key 92) that has a technical sheet.
with grupo as (
--#include GrupoBlocoK
),
grupos as (
  select distinct k.id_grupo
    from tresk.clausula_in c
    join tresk_ven.produto k on k.codigo_produto = trim(c.caracter)
   where c.chave = 92
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
)
select * from (
  select 'K292' reg,
         left(w.codigo_produto, 60) cod_item,
         replace(to_char(round(sum(pd.peso), 6), 'FM9999999999999990.000'), '.', ',') qtd,
         w.codigo_material,
         'P' tipo_material
--#include PesagensDesossaK
   where o.producao_conjunta = 1
     and pd.data_pesagem::date between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.grupo_materia_prima gm join grupos x on x.id_grupo = gm.id_grupo
                  where gm.sequencial_produto = w.sequencial_produto)
--#include SemLotesDeSobraK
   group by w.codigo_produto, w.codigo_material
) k
order by cod_item collate "C"
