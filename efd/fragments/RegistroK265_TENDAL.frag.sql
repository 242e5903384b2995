-- Consumption of a reprocessing document from quartering: the carcasses whose quarters went
-- into lots of its product made by its own order in the range, per carcass product. The lots
-- are those of the company group's warehouses.
with grupo as (
--#include GrupoBlocoK
)
select 'K265' reg,
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(sum(le.peso), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       '0' cod_ins_subst,
       c.codigo_material,
       'P' tipo_material
--#include QuarteioK
  join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
  join tresk_ven.produto k on k.sequencial_produto = le.sequencial_produto
--#include CarcacasK
 where k.codigo_produto = :codigo_produto
   and o.id_tabela_pcp = :id_tabela_pcp
   and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
   and coalesce(o.producao_conjunta, 0) = 0
 group by c.codigo_produto, c.codigo_material
 order by c.codigo_produto collate "C"
