-- The exported items: per item and per container of the invoice whose order has the exit note.
select /*PRG# 8424*/ '1105' reg,
--#include Registro1105
