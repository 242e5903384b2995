       replace(to_char(trunc(r.vl_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
