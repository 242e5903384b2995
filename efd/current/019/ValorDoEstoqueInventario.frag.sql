         -- the quantity and value of an item of the stock at the base date
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
         case when m.tipo_material = 'P'
              then round(coalesce(case :custo
                                    when 0 then pkg_custo_produto.custo_produto(p.sequencial_produto, :data_base,
                                                                                a.codigo_almoxarifado)
                                    when 1 then tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa)
                                    when 2 then pkg_ajuste_preco_item.preco_calculado_data(:sequencial_tabela_preco,
                                                                                           p.sequencial_produto, :data_base)
                                    else tresk_mat.f_valor_ultima_entrada(m.codigo_material, :data_base)
                                  end, 0), 2)
              else round(coalesce(nullif(coalesce(tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa), 0), 0),
                                  m.custo_mercado, 0), 6)
         end vl_unit,
         null::numeric vl_item,
         coalesce(a.terceiros, 0) ind_prop,
