-- A period loaded again starts with no row marked.
truncate pg_temp.fiscal_marcas
