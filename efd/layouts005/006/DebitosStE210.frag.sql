       replace(to_char(trunc(max(aj.debitos) + coalesce(max(s.estorno_credito), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
