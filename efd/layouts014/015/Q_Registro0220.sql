-- The unit conversions of the items' materials, for every material at once (the run writes
-- each item's lines from them): the distinct units and factors of the conversions that the
-- company's documents of the period used in a unit other than the material's own. No bar code.
select '0220' reg, c.unid_conv, c.fat_conv, c.codigo_material
  from (
select distinct v.unidade_medida unid_conv,
       cu.fator_conversao fat_conv,
       v.codigo_material
  from (select x.codigo_material, x.unidade_medida
          from pg_temp.efd_nota_saida x
         where x.codigo_empresa = :codigo_empresa
           and x.data_emissao between :data_inicial and :data_final
           and x.cod_sit not in ('02', '03', '04', '05')
           and x.geraregistroitem = 1
        union all
        select x.codigo_material, x.unidade_medida
          from pg_temp.efd_nota_entrada x
         where x.codigo_empresa = :codigo_empresa
           and x.data_saida_entrada between :data_inicial and :data_final
           and x.cod_sit not in ('02', '03', '04', '05')
           and x.geraregistroitem = 1) v
  join tresk_mat.material m on m.codigo_material = v.codigo_material
  join tresk_mat.conversao_unidade cu
    on cu.codigo_material = v.codigo_material and cu.codigo_unidade_medida = v.unidade_medida
 where v.unidade_medida <> m.codigo_unidade_medida
       ) c
 order by c.codigo_material, c.unid_conv collate "C", c.fat_conv
