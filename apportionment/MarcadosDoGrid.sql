-- The rows of a grid (the marker: "S" or "E") this session has marked, by their items: read from
-- the session's table of marks, never from the month's rows.
select m.id_item_nota from pg_temp.fiscal_marcas m where m.tipo = cast($1 as char(1))
