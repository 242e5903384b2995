-- "Marcar todas" (0), "Desmarcar todas" (1) and "Inverter" (2) over the rows a grid shows (the
-- first marker: its statement under its filter; the second: the mode): each changed item's mark
-- with the check stamps, as posting the row writes them. One statement, so a cancelled one leaves
-- no mark set.
update tresk_nfe.item_nota i
   set conferido_icms = m.marca,
       usuario_conferido_icms = case when m.marca <> 0 then upper(session_user) end,
       data_conferido_icms = case when m.marca <> 0 then localtimestamp(0) end
  from (select s.id_item_nota, case when s.selecionado <> 0 then 0 else 1 end as marca
          from (
%1
               ) s
         where (%2 = 0 and s.selecionado = 0)
            or (%2 = 1 and s.selecionado = 1)
            or %2 = 2) m
 where i.id_item_nota = m.id_item_nota
