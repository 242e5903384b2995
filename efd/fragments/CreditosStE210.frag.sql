       replace(to_char(trunc(max(aj.creditos) + coalesce(max(s.estorno_debito), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_st,
       '0,00' vl_aj_creditos_st,
