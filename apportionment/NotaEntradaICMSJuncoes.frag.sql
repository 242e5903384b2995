  left join tresk_mat.item_entrada ie on ie.id_item_nota = v.id_item_nota
  left join tresk_fis.categoria cb on cb.id_categoria = ie.id_categoria_bem
  -- The item's account: that of the document's first item of the same material that names one
  -- (tresk_fis.conta_contabil_item), found for the month's entries at once rather than per row.
  left join (select distinct on (ne.sequencial_nota_entrada, i.codigo_material)
                    ne.sequencial_nota_entrada, i.codigo_material, i.cod_cta_item, ne.codigo_empresa
               from tresk_nfe.nota_fiscal n
               join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
               join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
              where n.tipo_documento = 0
                and coalesce(n.data_saida_entrada, n.data_emissao) between :DataInicial and :DataFinal
                and i.cod_cta_item is not null
              order by ne.sequencial_nota_entrada, i.codigo_material, i.numero_item) cta
         on cta.sequencial_nota_entrada = v.sequencial_nota and cta.codigo_material = v.codigo_material
  left join (select cc.classificacao, cc.codigo_empresa, max(cc.conta) as conta
               from tresk_fis.conta_contabil cc
              group by cc.classificacao, cc.codigo_empresa) cc
    on cc.classificacao = cta.cod_cta_item and cc.codigo_empresa = cta.codigo_empresa
  -- The row's mark, the session's own.
  left join pg_temp.fiscal_marcas mk on mk.tipo = 'E' and mk.id_item_nota = v.id_item_nota
 where v.data_saida_entrada between :DataInicial and :DataFinal
--#include GrupoDaEmpresaNotas
