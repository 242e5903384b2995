-- Joint production inputs from quartering: the carcasses whose quarters went into lots of a
-- product of the period's K291 lines (scratch key 92) made by joint orders in the range, per
-- carcass product. The lots are those of the company group's warehouses.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K292' reg,
         left(c.codigo_produto, 60) cod_item,
         replace(to_char(sum(le.peso), 'FM9999999999999990.000'), '.', ',') qtd,
         c.codigo_material,
         'P' tipo_material
--#include QuarteioK
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
    join tresk_ven.produto k on k.sequencial_produto = le.sequencial_produto
--#include CarcacasK
   where k.codigo_produto in (select trim(x.caracter) from tresk.clausula_in x where x.chave = 92)
     and o.producao_conjunta = 1
     and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
   group by c.codigo_produto, c.codigo_material
) k
order by cod_item collate "C"
