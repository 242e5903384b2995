-- Consumption of a K230 document from quartering: the carcasses whose quarters went into lots
-- of the K230 product produced in the range by orders that are not joint, per carcass product
-- (the cattle species' product). The lots are those of the company group's warehouses.
with grupo as (
--#include GrupoBlocoK
)
select 'K235' reg,
       to_char(greatest(max(le.data_producao::date), cast(:data_inicial as date)), 'ddmmyyyy') dt_saida,
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(sum(le.peso), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       ' ' cod_ins_subst,
       c.codigo_material,
       'P' tipo_material
  from tresk_pcp.quarteio q
  join tresk_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada
  join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  join grupo g on g.codigo_empresa = a.codigo_empresa
  join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
  join tresk_ven.produto k on k.sequencial_produto = le.sequencial_produto
  join tresk_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem
  join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
  join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
  join tresk_ven.produto c on c.sequencial_produto = eg.sequencial_produto
 where k.codigo_produto = :codigo_produto
   and le.data_producao::date between cast(:data_inicial as date) and cast(:data_final as date)
   and coalesce(o.producao_conjunta, 0) = 0
 group by c.codigo_produto, c.codigo_material
 order by c.codigo_produto collate "C"
