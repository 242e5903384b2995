       i.unid "UNID", i.qtd "QTD", i.vl_unit "VL_UNIT", coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) "VL_ITEM"
