-- The totals of a line, each rounded; masks wide enough for any total.
       replace(to_char(round(sum(coalesce(l.valor_contabil, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(round(sum(case when l.cst in ('040', '090') then 0 else coalesce(l.base_calculo_icms, 0) end), 2),
                       'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(round(sum(coalesce(l.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(round(sum(coalesce(l.valor_reducao_base_calculo, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
