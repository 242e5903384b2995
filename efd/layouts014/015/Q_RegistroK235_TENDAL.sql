-- Consumption of a K230 document from quartering: the carcasses whose quarters went into lots
-- of the K230 product produced in the range by orders that are not joint, per carcass product
-- (the cattle species' product), on the date of the last lot. The lots are those of the
-- company's warehouses. The substitute is the highest product of a line of the K230 product's
-- sheet (when it has one) that lists the carcass product's material as its substitute.
with grupo as (
--#include GrupoBlocoK
)
select 'K235' reg,
       to_char(max(le.data_producao::date), 'ddmmyyyy') dt_saida,
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(sum(le.peso), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       coalesce((select left(max(sp.codigo_produto), 60)
                   from tresk_pcp.ficha_tecnica_item fi
                   join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                   join tresk_ven.produto sp on sp.codigo_material = fi.codigo_material
                  where fi.id_ficha_tecnica = k.id_ficha_tecnica
                    and fs.codigo_material = c.codigo_material), ' ') cod_ins_subst,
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
 group by c.codigo_produto, c.codigo_material, k.id_ficha_tecnica
 order by c.codigo_produto collate "C"
