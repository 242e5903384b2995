-- The period row (main period of an existing company) summed with a row of zeros, so that a
-- missing period still gives one line of zeros. Only debit and credit histories that are not
-- reversals enter the adjustment totals.
with periodo as (
  select a.id_apuracao_icms, a.valor_saida, a.valor_entrada, a.estorno_credito, a.estorno_debito,
         a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher,
         a.saldo_credor_transportar
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
),
itens as (
  select i.valor, h.tipo, h.estorno
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
),
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
         (select coalesce(sum(i.valor), 0) from itens i where i.tipo = 'D' and i.estorno = 0) vl_total_aj_debitos,
         (select coalesce(sum(p.estorno_credito), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(i.valor), 0) from itens i where i.tipo = 'C' and i.estorno = 0) vl_total_aj_creditos,
         (select coalesce(sum(p.estorno_debito), 0) from periodo p) vl_estorno_deb,
         (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) from periodo p) vl_sld_credor_ant,
         (select coalesce(sum(p.saldo_devedor), 0) from periodo p) vl_sld_apurado,
         (select coalesce(sum(p.deducao), 0) from periodo p) vl_tot_ded,
         (select coalesce(sum(p.imposto_recolher), 0) from periodo p) vl_icms_recolher,
         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar
)
select /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(r.vl_tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       '0,00' vl_aj_debitos,
       replace(to_char(trunc(r.vl_total_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_debitos,
       replace(to_char(trunc(r.vl_estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(r.vl_tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       '0,00' vl_aj_creditos,
       replace(to_char(trunc(r.vl_total_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_creditos,
       replace(to_char(trunc(r.vl_estorno_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estorno_deb,
       replace(to_char(trunc(r.vl_sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(r.vl_sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(r.vl_tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(r.vl_icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(r.vl_sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       '0,00' deb_esp
  from r
