-- A note item as record 0200 declares it: the product, else the material, else the item itself
  select case when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then i.codigo_produto
              when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                then case when i.codigo_produto like 'M%' then i.codigo_produto
                          else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
              else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end,
         coalesce(p.descricao, i.descricao), p.codigo_barra,
         case when nvl_unid.u is null then i.unidade_medida else nvl_unid.u end,
         case when p.sequencial_produto is not null then '04' when n.origem = 'FE' then '01' else '07' end,
         coalesce(mp.id_tipo_item_efd, mi.id_tipo_item_efd),
         coalesce(nullif(trim(i.ncm), ''), p.codigo_ncm),
         coalesce(mp.codigo_ex_ipi, mi.codigo_ex_ipi),
         coalesce(mp.id_genero_item, mi.id_genero_item),
         coalesce(mp.codigo_lst, mi.codigo_lst), i.aliquota_icms,
         coalesce(mp.codigo_material, mi.codigo_material)
