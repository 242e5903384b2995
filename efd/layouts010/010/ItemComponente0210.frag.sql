  -- layout 010: every component is "M" and its material
  select 'M' || m.codigo_material cod_item_comp,
