-- C197's rate differential in VL_OUTROS.
       '0,00' vl_icms,
       replace(to_char(trunc(coalesce(e.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_outros
