-- Inputs of a K230 line from quartering: the carcasses whose quarters became batches of the
-- K230 product produced in the range, in the company's warehouses, per carcass product. The
-- warehouse condition is deliberate: batches another company quartered are that company's
-- consumption, and without it they would be declared under this company's K230 line too.
with k230 as (
  select p.sequencial_produto,
         (select ft.id_ficha_tecnica from tresk_pcp.ficha_tecnica ft
           where ft.sequencial_produto = p.sequencial_produto order by ft.id_ficha_tecnica limit 1) id_ficha_tecnica
    from tresk_ven.produto p
   where p.codigo_produto = cast(:codigo_produto as text)
)
select /*PRG# 8819*/ 'K235' reg,
--#include DataSaidaK235Tendal
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(round(sum(le.peso), 3), 'FM9999999999999990.000'), '.', ',') qtd_enc,
       coalesce(left((select max(ps.codigo_produto)
                        from tresk_pcp.ficha_tecnica_item fi
                        join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                        join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                       where fi.id_ficha_tecnica = k.id_ficha_tecnica
                         and fs.codigo_material = c.codigo_material), 60), ' ') cod_ins_subst
  from k230 k
  join tresk_pcp.lote_entrada le on le.sequencial_produto = k.sequencial_produto
--#include OrdemDoLoteK235
  join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
  join tresk_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada
  join tresk_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem
  join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
  join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
  join tresk_ven.produto c on c.sequencial_produto = eg.sequencial_produto
 where a.codigo_empresa
--#include EmpresasDoBlocoK
   and cast(le.data_producao as date) between cast(:data_inicial as date) and cast(:data_final as date)
--#include SemProducaoConjunta
 group by c.codigo_produto, c.codigo_material, k.id_ficha_tecnica
 order by c.codigo_produto collate "C"
