-- C197's rate differential in VL_ICMS or VL_OUTROS, as the company counts it.
       case when emp.cons_dif_aliquota_c197 = 'I'
            then replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
            else '0,00' end vl_icms,
       case when emp.cons_dif_aliquota_c197 = 'O'
            then replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
            else '0,00' end vl_outros
