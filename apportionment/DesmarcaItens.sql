-- The items of the marker (a statement of their ids) unmarked, with their check stamps, after a
-- code change has been written for them.
update tresk_nfe.item_nota i
   set conferido_icms = 0, usuario_conferido_icms = null, data_conferido_icms = null
 where i.id_item_nota in (
%1
       )
   and coalesce(i.conferido_icms, 0) <> 0
