  -- dated by the bill of lading
 where i.data_bl between :data_inicial and :data_final
