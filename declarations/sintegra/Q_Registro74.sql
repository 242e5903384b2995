-- Record 74, inventory at the base date: every product with stock of every company of the
-- group that has sales parameters, valued at the company's stock price table (no price: 0).
with
--#include GrupoDaEmpresa
, estoque as (
  select p.codigo_produto, x.quantidade,
         x.quantidade * coalesce(pkg_ajuste_preco_item.preco_calculado_data(pa.tabela_preco_estoque, p.sequencial_produto,
                                                                            cast(:data_base as date)), 0) valor
    from tresk_ven.parametros pa
    join tresk_ven.produto p on true
    join tresk_mat.material m on m.codigo_material = p.codigo_material
    cross join lateral (select tresk_mat.estoque_atual(m.codigo_material, cast(:data_base as date), pa.codigo_empresa)
                               quantidade) x
   where pa.codigo_empresa in (select codigo_empresa from grupo)
     and x.quantidade > 0
)
select '74' campo01,
       tresk_fis.sintegra_data(cast(:data_base as date)) campo02,
       rpad(coalesce(e.codigo_produto, ''), 14) campo03,
       tresk_fis.sintegra_decimais(e.quantidade, 13, 3) campo04,
       tresk_fis.sintegra_decimais(e.valor, 13, 2) campo05,
       '1' campo06,
       '00000000000000' campo07,
       rpad(' ', 14) campo08,
       '  ' campo09,
       rpad(' ', 45) campo10
  from estoque e
