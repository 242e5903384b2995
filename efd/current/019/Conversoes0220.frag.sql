-- The units of the documents' items that are conversion units of their material, and record
-- 0220's line of each material and unit.
conversoes as (
  select v.codigo_material, v.unidade_medida unidade, cu.fator_conversao fator,
         case when v.gtin is not null and v.gtin <> 'SEM GTIN' then v.gtin
              when coalesce(m.padrao_codigo_barra, ' ') <> 'UI' then p.codigo_barra
         end codigo_barras
    from (select x.codigo_material, x.unidade_medida, x.gtin, x.codigo_produto
            from entradas x
           where x.cod_sit not in ('02', '03', '04', '05')
             and x.geraregistroitem = 1
          union all
          select x.codigo_material, x.unidade_medida, x.gtin, x.codigo_produto
            from saidas x
           where x.cod_sit not in ('02', '03', '04', '05')
             and x.geraregistroitem = 1) v
    join tresk_mat.material m on m.codigo_material = v.codigo_material
    join tresk_mat.conversao_unidade cu
      on cu.codigo_material = v.codigo_material and cu.codigo_unidade_medida = v.unidade_medida
    left join tresk_ven.produto p on p.codigo_produto = v.codigo_produto
   where v.unidade_medida <> m.codigo_unidade_medida
  union all
--#include UnidadesDasFontes0220
)
select '0220' reg,
       c.unidade unid_conv,
       coalesce(max(c.fator), 1) fat_conv,
       coalesce(max(c.codigo_barras), ' ') codigo_barras,
       c.codigo_material
  from conversoes c
 group by c.codigo_material, c.unidade
 order by c.codigo_material, c.unidade collate "C"
