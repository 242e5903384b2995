-- The exported items: per item and per container of the invoice whose order has the exit
-- note; the item codes are those record 0200 lists.
select /*PRG# 8819*/ '1105' reg,
--#include Registro1105
