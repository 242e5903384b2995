-- The inventory the window stores for block H, computed as block H reads it: from stock (every warehouse of the company; a material with a
-- main product gives a "P" and an "M" row) or, with ultimo_processamento "S", the saved list.
--#include GruposDoInventario
select /*PRG# 8424*/ g.cod_item "COD_ITEM", substr(g.descricao, 1, 200) "DESCRICAO", g.unid "UNID",
       trunc(g.quantidade, 3) "QTD", trunc(g.vl_unit, 6) "VL_UNIT", g.valor_item "VL_ITEM"
  from grupos g
 order by g.cod_item collate "C"
