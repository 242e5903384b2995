-- The rows of a grid (the first marker: "S" or "E") whose items a statement lists (the second)
-- unmarked after a code change has been written for them; their check flags stay.
delete from pg_temp.fiscal_marcas m
 where m.tipo = cast(%1 as char(1))
   and m.id_item_nota in (
%2
       )
