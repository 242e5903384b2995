               sum(case when s.monofasica <> 0 then 0 else s.base_calculo_icms end),
               sum(case when s.monofasica = 0 then s.valor_icms
                        when lpad(cast(s.cst_icms as text), 3, '0') = '053' and s.indice_mistura > 0 then s.valor_icms
                        else 0 end),
               sum(case when s.monofasica <> 0 then 0 else s.base_calculo_icms_st end),
               sum(case when s.monofasica <> 0
                        then case when lpad(cast(s.cst_icms as text), 3, '0') in ('002', '015')
                                  then coalesce(s.valor_icms, 0) + coalesce(s.vicmsmonoreten, 0) else 0 end
                        when coalesce(s.base_calculo_icms_st, 0) <> 0 then s.valor_icms_st
                        else 0 end),
