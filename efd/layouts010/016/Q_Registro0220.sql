-- The conversions of a material to the other units the documents of the companies of the same
-- CNPJ carry it in, with the bar code: the document's GTIN, else the principal product's code
-- when the material has a bar-code standard. A factor below 1 is written as 1.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
   where e.codigo_empresa = :codigo_empresa
),
unidades as (
  select v.unidade_medida, v.gtin
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
  union all
  select v.unidade_medida, v.gtin
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.codigo_material = :codigo_material
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
)
select /*PRG# 8819*/ '0220' "REG", cu.codigo_unidade_medida "UNID_CONV",
       max(greatest(coalesce(cu.fator_conversao, 1), 1)) "FAT_CONV",
       max(case when upper(u.gtin) <> 'SEM GTIN' then u.gtin
                when nullif(m.padrao_codigo_barra, '') is not null and m.padrao_codigo_barra <> 'UI' then p.codigo_barra
           end) "CODIGO_BARRAS"
  from unidades u
  join tresk_mat.material m on m.codigo_material = :codigo_material
  join tresk_mat.conversao_unidade cu
    on cu.codigo_material = m.codigo_material and cu.codigo_unidade_medida = u.unidade_medida
  left join lateral (select p.codigo_barra
                       from tresk_ven.produto p
                      where p.codigo_material = m.codigo_material
                      order by coalesce(p.principal, 1) desc, p.sequencial_produto
                      limit 1) p on true
 where u.unidade_medida <> m.codigo_unidade_medida
 group by cu.codigo_unidade_medida
