-- "Marcar todas" (0), "Desmarcar todas" (1) and "Inverter" (2) over the rows a grid shows (the
-- first marker: its statement under its filter; the second: the mode; the third: the grid, "S"
-- or "E"): each changed row's mark, the session's own, and the item's check flag with its
-- stamps, as the row's post writes them. One statement, so a cancelled one leaves no mark set;
-- it gives the count of the rows shown, read in the same pass, so the grid need not count them.
with linhas as (
  select s.id_item_nota, s.selecionado
    from (
%1
         ) s
   -- In key order: the marks' index and the items' rows and indexes are written page after
   -- page, not at random (over a whole month, a seventh of the statement's time).
   order by s.id_item_nota),
muda as (
  select l.id_item_nota, case when l.selecionado <> 0 then 0 else 1 end as marca
    from linhas l
   where (%2 = 0 and l.selecionado = 0)
      or (%2 = 1 and l.selecionado = 1)
      or %2 = 2),
desmarca as (
  delete from pg_temp.fiscal_marcas m
   using muda
   where m.tipo = cast(%3 as char(1)) and m.id_item_nota = muda.id_item_nota and muda.marca = 0),
-- A row to mark is one that has no mark (its key once in the rows): nothing to skip, which
-- over a whole month halves the insert.
marca as (
  insert into pg_temp.fiscal_marcas (tipo, id_item_nota)
  select cast(%3 as char(1)), muda.id_item_nota from muda where muda.marca = 1),
-- Run whole though nothing reads it, as every statement that writes in a WITH.
confere as (
  update tresk_nfe.item_nota i
     set conferido_icms = muda.marca,
         usuario_conferido_icms = case when muda.marca <> 0 then upper(session_user) end,
         data_conferido_icms = case when muda.marca <> 0 then localtimestamp(0) end
    from muda
   where i.id_item_nota = muda.id_item_nota)
select count(*) from linhas
