-- The materials without NCM (key 8), after the participants' section.
  union all
  select 'Inconsistências NCM', 'Código', 'Nome', ' ', ' ', cast(m.codigo_material as text), m.nome, '', ' '
    from tresk_mat.material m
