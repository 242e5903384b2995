-- The document items record 51 lists, of a view row v: its switch on and the IPI levied on it (a
-- taxed IPI situation, 00 entry with credit or 50 taxed exit, or an IPI base or value); the mere
-- presence of an exempt, untaxed or suspended situation lists nothing.
v.registro_51 = 1 and (v.cst_ipi in (0, 50) or coalesce(v.base_calculo_ipi, 0) <> 0 or coalesce(v.vlr_ipi_item, 0) <> 0)
