         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar
