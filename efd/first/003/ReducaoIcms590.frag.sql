-- The untaxed value of the base reductions of the items
       replace(to_char(sum(case when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(case when cast(:cod_ver as text) = '002' then i.total_item
                                                else round(i.total_item, 2) end * i.aliquota_reducao_icms / 100, 2)
                                else 0 end), 'FM9999999999999990.00'), '.', ',') vl_red_icms,
