   -- the FUNDERSUL lines go to E116 only
   and coalesce(i.origem, 'M') <> 'U'
 order by h.id_historico_icms, i.id_apuracao_icms_item
