-- The marked rows a grid shows (the marker: its statement under its filter), by their items.
select s.id_item_nota
  from (
%1
       ) s
 where s.selecionado = 1
