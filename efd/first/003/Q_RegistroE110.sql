-- The own-ICMS apportionments of the listed companies inside the period, summed with a row of
-- zeros so the line stands without any.
with a as (
  select a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito, a.saldo_credor_periodo_anterior,
         a.saldo_devedor, a.deducao, a.imposto_recolher, a.saldo_credor_transportar,
--#include AjustesDoPeriodoE110
   where a.tipo = 'P'
     and a.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and a.data_inicial >= cast(:data_inicial as date)
     and a.data_final <= cast(date_trunc('month', cast(:data_final as date)) + interval '1 month - 1 day' as date)
  union all
  select 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
)
select /*PRG# 8424*/ 'E110' reg,
       replace(to_char(trunc(sum(coalesce(valor_saida, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       '0,00' vl_aj_debitos,
       replace(to_char(trunc(sum(coalesce(aj_deb, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_debitos,
       replace(to_char(trunc(sum(coalesce(estorno_credito, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(sum(coalesce(valor_entrada, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       '0,00' vl_aj_creditos,
       replace(to_char(trunc(sum(coalesce(aj_cred, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_creditos,
       replace(to_char(trunc(sum(coalesce(estorno_debito, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_estorno_deb,
       replace(to_char(trunc(sum(coalesce(saldo_credor_periodo_anterior, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(sum(coalesce(saldo_devedor, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(sum(coalesce(deducao, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(sum(coalesce(imposto_recolher, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(sum(coalesce(saldo_credor_transportar, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       '0,00' deb_esp
  from a
