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
  from tresk_pcp.quarteio q
  join tresk_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada
  join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  join grupo g on g.codigo_empresa = a.codigo_empresa
--#include OrdemDoLoteK235
  join tresk_ven.produto k on k.sequencial_produto = le.sequencial_produto
  join tresk_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem
  join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
  join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
  join tresk_ven.produto c on c.sequencial_produto = eg.sequencial_produto
 where k.codigo_produto = :codigo_produto
   and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
--#include AgrupamentoK235Tendal
 order by c.codigo_produto collate "C"
