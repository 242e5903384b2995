-- Joint production inputs from the requisitions of the company group's joint orders closed in
-- the range, served from the group's warehouses; one line per material, positive sums only.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K292' reg,
         'M' || cast(m.codigo_material as text) cod_item,
         replace(to_char(sum(i.quantidade_retirada), 'FM9999999999999990.000'), '.', ',') qtd,
         m.codigo_material,
         'M' tipo_material,
         m.codigo_unidade_medida
--#include RequisicoesK
    join tresk_mat.material m on m.codigo_material = i.codigo_material
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = r.id_tabela_pcp
   where o.producao_conjunta = 1
     and o.data_encerramento::date between cast(:data_inicial as date) and cast(:data_final as date)
   group by m.codigo_material, m.codigo_unidade_medida
  having sum(i.quantidade_retirada) > 0
) k
order by cod_item collate "C"
