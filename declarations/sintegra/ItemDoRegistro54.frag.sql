-- The document items record 54 lists, of a view row v: its switch on, cancelled and denied
-- documents out, and no energy bill (model 06), which the manual declares by its totals alone.
v.registro_54 = 1 and v.situacao_nfe not in ('C', 'G') and v.modelo <> '06'
