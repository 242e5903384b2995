               sum(s.base_calculo_icms),
               sum(s.valor_icms),
               sum(s.base_calculo_icms_st),
               sum(case when coalesce(s.base_calculo_icms_st, 0) <> 0 then s.valor_icms_st else 0 end),
