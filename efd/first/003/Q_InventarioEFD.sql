-- The stored inventory rows of a company (code as text), period and base date, as the window
-- shows and edits them.
select /*PRG# 8424*/ i.id_inventario_efd "ID_INVENTARIO_EFD", i.empresa "EMPRESA", i.data_inicial "DATA_INICIAL",
       i.data_final "DATA_FINAL", i.data_base "DATA_BASE", i.cod_item "COD_ITEM", i.descricao "DESCRICAO",
       i.unid "UNID", i.qtd "QTD", i.vl_unit "VL_UNIT", coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) "VL_ITEM"
  from tresk_fis.inventario_efd i
 where i.empresa = cast(:empresa as text)
   and i.data_inicial = cast(:data_inicial as date)
   and i.data_final = cast(:data_final as date)
   and i.data_base = cast(:data_base as date)
 order by i.cod_item collate "C"
