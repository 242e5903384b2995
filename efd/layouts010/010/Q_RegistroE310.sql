-- The differential row of the bound id; with the id 0 (or null) the zero line.
select /*PRG# 8819*/ 'E310' reg,
       1 ind_mov_difal,
       replace(to_char(trunc(coalesce(d.saldo_credor_periodo_anterior, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_difal,
       replace(to_char(trunc(coalesce(d.valor_saida_difal, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos_difal,
       replace(to_char(trunc(aj.debitos + coalesce(d.estorno_credito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_difal,
       replace(to_char(trunc(coalesce(d.valor_saida_fcp, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_deb_fcp,
       replace(to_char(trunc(coalesce(d.valor_entrada_difal, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos_difal,
       replace(to_char(trunc(coalesce(d.valor_entrada_fcp, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_cred_fcp,
       replace(to_char(trunc(aj.creditos + coalesce(d.estorno_debito, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_difal,
       replace(to_char(trunc(coalesce(d.saldo_devedor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_difal,
       replace(to_char(trunc(coalesce(d.deducao, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_difal,
       replace(to_char(trunc(coalesce(d.imposto_recolher, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_recol,
       replace(to_char(trunc(coalesce(d.saldo_credor_transportar, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_transportar,
       0 deb_esp_difal,
       d.id_apuracao_difal
--#include AjustesDifalE310
 where d.id_apuracao_difal = cast(:id_apuracao_difal as numeric)
union all
select 'E310', 0,
       '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', 0,
       cast(:id_apuracao_difal as numeric)
 where coalesce(cast(:id_apuracao_difal as numeric), 0) = 0
