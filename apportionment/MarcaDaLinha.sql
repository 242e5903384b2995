-- A tick posted (the update object of either grid; the marker: its grid, 'S' or 'E'): the
-- row's mark, the session's own; the item's check flag is not touched.
with desmarca as (
  delete from pg_temp.fiscal_marcas
   where tipo = %1 and id_item_nota = :OLD_ID_ITEM_NOTA and coalesce(:SELECIONADO, 0) = 0)
insert into pg_temp.fiscal_marcas (tipo, id_item_nota)
select %1, :OLD_ID_ITEM_NOTA where coalesce(:SELECIONADO, 0) <> 0
on conflict do nothing
