  -- and the main assets such assets are aggregated to
  union
  select a.id_bem
    from tresk_fis.bem_agregado a
   where a.id_agregado in (select id_bem from com_parcela)
