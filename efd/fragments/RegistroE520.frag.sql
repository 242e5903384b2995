-- The period's IPI row (of an existing company) summed with a row of zeros. Here the debit
-- reversals are other debits and the credit reversals other credits.
select /*PRG# 8819*/ 'E520' reg,
       replace(to_char(trunc(r.sd_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ant_ipi,
       replace(to_char(trunc(r.deb, 2), 'FM9999999999999990.00'), '.', ',') vl_deb_ipi,
       replace(to_char(trunc(r.cred, 2), 'FM9999999999999990.00'), '.', ',') vl_cred_ipi,
       replace(to_char(trunc(r.od, 2), 'FM9999999999999990.00'), '.', ',') vl_od_ipi,
       replace(to_char(trunc(r.oc, 2), 'FM9999999999999990.00'), '.', ',') vl_oc_ipi,
       replace(to_char(trunc(r.sc, 2), 'FM9999999999999990.00'), '.', ',') vl_sc_ipi,
       replace(to_char(trunc(r.sd, 2), 'FM9999999999999990.00'), '.', ',') vl_sd_ipi
  from (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) sd_ant,
               coalesce(sum(p.valor_saida), 0) deb,
               coalesce(sum(p.valor_entrada), 0) cred,
               coalesce(sum(aj.debitos), 0) + coalesce(sum(p.estorno_debito), 0) od,
               coalesce(sum(aj.creditos), 0) + coalesce(sum(p.estorno_credito), 0) oc,
               coalesce(sum(p.saldo_credor_transportar), 0) sc,
               coalesce(sum(p.imposto_recolher), 0) sd
          from tresk_fis.apuracao_ipi p
          join tresk_fis.empresa e on e.codigo_empresa = p.codigo_empresa
         cross join lateral (
               select coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0), 0) debitos,
                      coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) creditos
                 from tresk_fis.apuracao_ipi_item i
                 join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi
                where i.id_apuracao_ipi = p.id_apuracao_ipi) aj
         where p.id_apuracao_ipi = :id_apuracao_icms) r
