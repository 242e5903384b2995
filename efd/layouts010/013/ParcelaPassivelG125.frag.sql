       replace(to_char(trunc(m.vl_parc, 2), 'FM9999999999999990.00'), '.', ',') vl_parc_pass,
