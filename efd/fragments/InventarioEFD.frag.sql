-- The stored inventory rows of a company (code as text), period and base date, as the window
-- shows and edits them.
select /*PRG# 8819*/ i.id_inventario_efd "ID_INVENTARIO_EFD", i.empresa "EMPRESA", i.data_inicial "DATA_INICIAL",
       i.data_final "DATA_FINAL", i.data_base "DATA_BASE", i.cod_item "COD_ITEM", i.descricao "DESCRICAO",
--#include ColunasInventarioEFD
--#include OrigemInventarioEFD
 where i.empresa = :empresa
   and i.data_inicial = :data_inicial
   and i.data_final = :data_final
   and i.data_base = :data_base
