-- The totals of a line; a total without value is 0,00 (the official layout takes none empty).
       replace(to_char(sum(coalesce(l.valor_contabil, 0)), 'FM999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(coalesce(sum(case when l.cst in ('040', '090') then 0 else l.base_calculo_icms end), 0),
                       'FM999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(coalesce(sum(l.valor_icms), 0), 'FM999999999999990.00'), '.', ',') vl_icms,
       -- wide enough for any total (a five-digit mask would print "#####" from 100000 up)
       replace(to_char(coalesce(sum(l.valor_reducao_base_calculo), 0), 'FM999999999999990.00'), '.', ',') vl_red_bc,
