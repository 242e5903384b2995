  -- a component of type P is its principal product
  select case when m.tipo_material = 'P' then cast(pm.codigo_produto as text) else 'M' || m.codigo_material end cod_item_comp,
