       sum(greatest(coalesce(s.imposto_recolher, 0), 0) + coalesce(s.valor_icms_extra_apuracao_st, 0)) imposto_recolher,
