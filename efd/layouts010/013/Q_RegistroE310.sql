-- One state's differential ('D') and fund ('F') rows side by side; the four totals add both
-- origins. With the period id 0 (or null) the zero line of the state.
select /*PRG# 8819*/ 'E310' reg,
       1 ind_mov_fcp_difal,
--#include SaldosDifalE310
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.imposto_recolher, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_recol_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_credor_transportar, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_transportar_difal,
       0 deb_esp_difal,
--#include SaldosFcpE310
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.imposto_recolher, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_recol_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_credor_transportar, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_transportar_fcp,
       0 deb_esp_fcp,
--#include OrigemE310
select 'E310', 0,
       '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', 0,
       '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', 0,
       cast(:id_apuracao_icms as numeric), cast(:uf as text)
 where coalesce(cast(:id_apuracao_icms as numeric), 0) = 0
