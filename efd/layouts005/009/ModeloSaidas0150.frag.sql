     and v.modelo <> '65'
