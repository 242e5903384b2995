-- The vehicle and the values of a freight bill
       substr(trim(f.placa), 1, 7) veic_id,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_liq_frt,
       replace(to_char(trunc(f.valor_sec_cat, 2), 'FM9999999999999990.00'), '.', ',') vl_sec_cat,
       replace(to_char(trunc(f.valor_despesas, 2), 'FM9999999999999990.00'), '.', ',') vl_desp,
       replace(to_char(trunc(f.valor_pedagio, 2), 'FM9999999999999990.00'), '.', ',') vl_pedg,
       replace(to_char(trunc(f.valor_outros, 2), 'FM9999999999999990.00'), '.', ',') vl_out,
       replace(to_char(trunc(f.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_frt,
       f.uf_placa uf_id
