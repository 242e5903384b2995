                                  when not i.entrada and i.monofasica <> 0 then 0
