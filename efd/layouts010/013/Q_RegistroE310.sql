-- One state's differential ('D') and fund ('F') rows side by side; the four totals add both
-- origins. With the period id 0 (or null) the zero line of the state.
select /*PRG# 8819*/ 'E310' reg,
       1 ind_mov_fcp_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_credor_periodo_anterior, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_difal,
       replace(to_char(trunc(sum(coalesce(d.valor_saida_difal, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then aj.debitos + coalesce(d.estorno_credito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_difal,
       replace(to_char(trunc(sum(coalesce(d.valor_entrada_difal, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then aj.creditos + coalesce(d.estorno_debito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_devedor, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.deducao, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.imposto_recolher, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_recol_difal,
       replace(to_char(trunc(sum(case when d.origem = 'D' then coalesce(d.saldo_credor_transportar, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_transportar_difal,
       0 deb_esp_difal,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_credor_periodo_anterior, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_fcp,
       replace(to_char(trunc(sum(coalesce(d.valor_saida_fcp, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_deb_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then aj.debitos + coalesce(d.estorno_credito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_fcp,
       replace(to_char(trunc(sum(coalesce(d.valor_entrada_fcp, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_tot_cred_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then aj.creditos + coalesce(d.estorno_debito, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_out_cred_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_devedor, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.deducao, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.imposto_recolher, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_recol_fcp,
       replace(to_char(trunc(sum(case when d.origem = 'F' then coalesce(d.saldo_credor_transportar, 0) else 0 end), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_transportar_fcp,
       0 deb_esp_fcp,
       d.id_apuracao_icms,
       cast(d.uf as text) uf
  from tresk_fis.apuracao_difal d
 cross join lateral (
       select coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) creditos,
              coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0), 0) debitos
         from tresk_fis.apuracao_difal_item i
         join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
        where i.id_apuracao_difal = d.id_apuracao_difal) aj
 where d.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and d.uf = cast(:uf as text)
 group by d.id_apuracao_icms, d.uf
union all
select 'E310', 0,
       '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', 0,
       '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', '0,00', 0,
       cast(:id_apuracao_icms as numeric), cast(:uf as text)
 where coalesce(cast(:id_apuracao_icms as numeric), 0) = 0
