-- Every received-animal product (its material the receiving material of a cattle species), with
-- the groups it is raw material of and the heads of its own species slaughtered in the range on
-- the lines of the companies read: a lot counts under its species' receiving product only.
animais as (
  select pa.sequencial_produto, pa.codigo_produto, gm.id_grupo,
         (select count(*)
            from tresk_pec.carcaca_pesagem cp
            join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
            join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
            join tresk_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado
            join tresk_pcp.linha_producao lp on lp.id_linha_producao = oc.id_linha_producao
           where lp.codigo_empresa
--#include EmpresasDoBlocoK
             and eg.codigo_material_recebimento = pa.codigo_material
             and la.data between cast(:data_inicial as date) and cast(:data_final as date)) cabecas
    from tresk_ven.produto pa
    left join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = pa.sequencial_produto
   where pa.codigo_material in (select eg.codigo_material_recebimento from tresk_pec.especie_gado eg)
)
