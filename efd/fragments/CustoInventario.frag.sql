         -- the unit cost of a product by the chosen basis
         round(coalesce(case cast(:custo as integer)
                          when 0 then pkg_custo_produto.custo_produto(p.sequencial_produto, :data_base, a.codigo_almoxarifado)
--#include CustoMedioInventario
                          when 2 then pkg_ajuste_preco_item.preco_calculado_data(:sequencial_tabela_preco,
                                                                                 p.sequencial_produto, :data_base)
                          else tresk_mat.f_valor_ultima_entrada(m.codigo_material, :data_base)
                        end, 0), 2) vl_unit,
