-- The totals of a line.
       replace(to_char(sum(coalesce(l.valor_contabil, 0)), 'FM999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(sum(case when l.cst in ('040', '090') then 0 else l.base_calculo_icms end),
                       'FM999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(sum(l.valor_icms), 'FM999999999999990.00'), '.', ',') vl_icms,
       -- wide enough for any total (a five-digit mask would print "#####" from 100000 up)
       replace(to_char(sum(l.valor_reducao_base_calculo), 'FM999999999999990.00'), '.', ',') vl_red_bc,
