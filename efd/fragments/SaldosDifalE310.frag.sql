       -- the DIFAL fields (rows of origin D)
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_credor_periodo_anterior, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_difal,
       replace(to_char(trunc(sum(coalesce(d.valor_saida_difal, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then aj.debitos + coalesce(d.estorno_credito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_difal,
       replace(to_char(trunc(sum(coalesce(d.valor_entrada_difal, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then aj.creditos + coalesce(d.estorno_debito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_devedor, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.deducao, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_difal,
