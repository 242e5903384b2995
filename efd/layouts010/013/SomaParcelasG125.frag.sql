       replace(to_char(round(sum(m.vl_parc) over (), 2), 'FM9999999999999990.00'), '.', ',') som_parc,
