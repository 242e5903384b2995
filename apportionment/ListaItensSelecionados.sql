-- The marked rows a grid shows (the marker: its statement under its filter), listed under key 99
-- for the bulk change.
insert into tresk.clausula_in (chave, numero)
select 99, s.id_item_nota
  from (
%1
       ) s
 where s.selecionado = 1
