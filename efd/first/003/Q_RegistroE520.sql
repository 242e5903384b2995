-- The IPI apportionments of the listed companies for the period's month, with a row of zeros.
with a as (
  select a.saldo_credor_periodo_anterior, a.valor_saida, a.valor_entrada, a.saldo_credor_transportar,
         a.imposto_recolher,
         coalesce((select sum(t.valor) from tresk_fis.apuracao_ipi_item t
                     join tresk_fis.historico_ipi h on h.id_historico_ipi = t.id_historico_ipi
                    where t.id_apuracao_ipi = a.id_apuracao_ipi and h.tipo = 'D' and h.estorno = 0), 0)
           + coalesce(a.estorno_debito, 0) od,
         coalesce((select sum(t.valor) from tresk_fis.apuracao_ipi_item t
                     join tresk_fis.historico_ipi h on h.id_historico_ipi = t.id_historico_ipi
                    where t.id_apuracao_ipi = a.id_apuracao_ipi and h.tipo = 'C' and h.estorno = 0), 0)
           + coalesce(a.estorno_credito, 0) oc
    from tresk_fis.apuracao_ipi a
   where a.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and a.data_inicial = cast(:data_inicial as date)
     and a.data_final = cast(date_trunc('month', cast(:data_final as date)) + interval '1 month - 1 day' as date)
  union all
  select 0, 0, 0, 0, 0, 0, 0
)
select /*PRG# 8424*/ 'E520' reg,
       replace(to_char(trunc(sum(coalesce(saldo_credor_periodo_anterior, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(sum(coalesce(valor_saida, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(sum(coalesce(valor_entrada, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(sum(od), 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(sum(oc), 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(sum(coalesce(saldo_credor_transportar, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(sum(coalesce(imposto_recolher, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  from a
