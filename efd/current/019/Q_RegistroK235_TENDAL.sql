-- Consumption of a K230 document from quartering: the carcasses whose quarters went into lots
-- of the K230 product produced in the range by orders that are not joint, per carcass product
-- (the cattle species' product). The lots are those of the company group's warehouses.
with grupo as (
--#include GrupoBlocoK
)
select 'K235' reg,
--#include DataSaidaK235Tendal
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(sum(le.peso), 'FM9999999999999990.000'), '.', ',') qtd_enc,
--#include SubstitutoK235Tendal
       c.codigo_material,
       'P' tipo_material
--#include QuarteioK
--#include OrdemDoLoteK235
  join tresk_ven.produto k on k.sequencial_produto = le.sequencial_produto
--#include CarcacasK
 where k.codigo_produto = :codigo_produto
   and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
--#include AgrupamentoK235Tendal
 order by c.codigo_produto collate "C"
