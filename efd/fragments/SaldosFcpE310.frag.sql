       -- the FCP fields (rows of origin F)
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_credor_periodo_anterior, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_fcp,
       replace(to_char(trunc(sum(coalesce(d.valor_saida_fcp, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_deb_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then aj.debitos + coalesce(d.estorno_credito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_fcp,
       replace(to_char(trunc(sum(coalesce(d.valor_entrada_fcp, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_cred_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then aj.creditos + coalesce(d.estorno_debito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_devedor, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.deducao, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_fcp,
