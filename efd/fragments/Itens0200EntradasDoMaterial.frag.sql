  -- entries, described by their own material
  select v.codigo_material,
         coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
