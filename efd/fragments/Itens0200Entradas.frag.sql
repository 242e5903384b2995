  -- entries (an item of a livestock species is its receiving material)
  select coalesce(eg.codigo_material_recebimento, v.codigo_material),
         coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    left join tresk_pec.item_especie_nota ien on ien.id_item_nota = v.id_item_nota
    left join tresk_pec.especie_gado eg on eg.id_especie_gado = ien.id_especie_gado
   where v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.geraregistroitem = 1
