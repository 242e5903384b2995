update tresk_nfe.item_nota
   set conferido_icms = coalesce(:SELECIONADO, 0),
       usuario_conferido_icms = case when coalesce(:SELECIONADO, 0) <> 0 then upper(session_user) end,
       data_conferido_icms = case when coalesce(:SELECIONADO, 0) <> 0 then localtimestamp(0) end
 where id_item_nota = :OLD_ID_ITEM_NOTA
