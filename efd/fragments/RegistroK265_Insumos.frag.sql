-- Consumption of a reprocessing document from the requisitions of its own order for its
-- product, served in the range from the company group's warehouses; the product must have a
-- technical sheet. One line per material, positive sums only.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K265' reg,
         'M' || cast(m.codigo_material as text) cod_item,
         replace(to_char(sum(i.quantidade_retirada), 'FM9999999999999990.000'), '.', ',') qtd_enc,
         '0' cod_ins_subst,
         m.codigo_material,
         'M' tipo_material,
         m.codigo_unidade_medida
--#include RequisicoesK
    join tresk_ven.produto k on k.sequencial_produto = r.sequencial_produto
    join tresk_mat.material m on m.codigo_material = i.codigo_material
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = r.id_tabela_pcp
   where k.codigo_produto = :codigo_produto
     and r.id_tabela_pcp = :id_tabela_pcp
     and r.data_atendimento::date between cast(:data_inicial as date) and cast(:data_final as date)
     and coalesce(o.producao_conjunta, 0) = 0
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = k.sequencial_produto)
   group by m.codigo_material, m.codigo_unidade_medida
  having sum(i.quantidade_retirada) > 0
) k
order by cod_item collate "C"
