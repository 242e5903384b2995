-- The conversions of a material to the other units the company's documents of the period
-- carry it in.
with unidades as (
  select v.unidade_medida
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_emissao between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = :codigo_empresa
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
)
select /*PRG# 8819*/ '0220' "REG", cu.codigo_unidade_medida "UNID_CONV", cu.fator_conversao "FAT_CONV"
  from unidades u
  join tresk_mat.material m on m.codigo_material = :codigo_material
  join tresk_mat.conversao_unidade cu
    on cu.codigo_material = m.codigo_material and cu.codigo_unidade_medida = u.unidade_medida
 where u.unidade_medida <> m.codigo_unidade_medida
 group by cu.codigo_unidade_medida, cu.fator_conversao
