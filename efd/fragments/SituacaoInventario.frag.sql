     and m.situacao is distinct from cast(:situacao as text)
