select /*PRG# 8819*/ i.id_inventario_efd, i.empresa, i.data_inicial, i.data_final, i.data_base, i.cod_item,
       i.descricao, i.unid, i.qtd, i.vl_unit, coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) vl_item
  from tresk_fis.inventario_efd i
 where i.empresa like cast(:empresa as text)
   and i.data_inicial = cast(:data_inicial as date)
   and i.data_final = cast(:data_final as date)
   and i.data_base = cast(:data_base as date)
 order by i.cod_item collate "C", i.id_inventario_efd
