           and coalesce(trim(s.modelo), '') <> '65'
