-- The period's IPI row (one row of zeros when it has none), with the adjustment lines of the
-- period and of its partial periods, as the IPI summary and E530 take them. Credit reversals
-- are other debits and debit reversals other credits, as the summary counts them; an amount
-- to pay below zero (deductions beyond the debit balance) is written as 0.
select 'E520' reg,
       replace(to_char(trunc(r.sd_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(r.deb, 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(r.cred, 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(r.od, 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(r.oc, 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(r.sc, 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(greatest(r.sd, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  from (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) sd_ant,
               coalesce(sum(p.valor_saida), 0) deb,
               coalesce(sum(p.valor_entrada), 0) cred,
               coalesce(sum(p.estorno_credito), 0) + coalesce(sum(aj.debitos), 0) od,
               coalesce(sum(p.estorno_debito), 0) + coalesce(sum(aj.creditos), 0) oc,
               coalesce(sum(p.saldo_credor_transportar), 0) sc,
               coalesce(sum(p.imposto_recolher), 0) sd
          from tresk_fis.apuracao_ipi p
         cross join lateral (
               select coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0), 0) debitos,
                      coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) creditos
                 from tresk_fis.apuracao_ipi_item i
                 join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi
                where i.id_apuracao_ipi = p.id_apuracao_ipi
                   or i.id_apuracao_ipi in (select r.id_apuracao_icms_parcial
                                              from tresk_fis.relacionamento_apuracao_icms r
                                             where r.id_apuracao_icms_principal = p.id_apuracao_ipi)) aj
         where p.id_apuracao_ipi = :id_apuracao_icms) r
