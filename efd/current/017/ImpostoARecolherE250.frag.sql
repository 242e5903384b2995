       sum(greatest(coalesce(s.imposto_recolher, 0), 0)) imposto_recolher,
