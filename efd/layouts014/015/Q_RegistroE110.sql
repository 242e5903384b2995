-- The totals of the period row with the adjustment items of its lines. Aggregating over the
-- period row always gives one row, so a missing period still writes one line of zeros. Each
-- entry's rate difference counts once, as other credits or as a special debit, by the switch of
-- the adjustment record (C197, D197) of its own document.
with
--#include E110Periodo
,
itens as (
  select i.valor, coalesce(i.origem, 'M') origem, h.tipo, h.estorno, h.efd_gia
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
),
--#include E110DebitosEspeciais
,
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
         0 vl_aj_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.efd_gia = 1 and i.estorno = 0) vl_total_aj_debitos,
         (select coalesce(sum(p.estorno_credito), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(d.valor), 0) from difal d where d.gera = 1 and d.cons = 'O') vl_aj_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.efd_gia = 1 and i.estorno = 0) vl_total_aj_creditos,
         (select coalesce(sum(p.estorno_debito), 0) from periodo p) vl_estorno_deb,
         (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) from periodo p) vl_sld_credor_ant,
         (select coalesce(sum(p.saldo_devedor), 0) from periodo p) vl_sld_apurado,
         (select coalesce(sum(p.deducao), 0) from periodo p) vl_tot_ded,
         (select coalesce(sum(p.imposto_recolher), 0) from periodo p) vl_icms_recolher,
         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         (select coalesce(sum(d.valor), 0) from debitos_especiais d) deb_esp
)
select 'E110' reg,
       replace(to_char(trunc(r.vl_tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
       replace(to_char(trunc(r.vl_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_debitos,
       replace(to_char(trunc(r.vl_total_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_debitos,
       replace(to_char(trunc(r.vl_estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(r.vl_tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
       replace(to_char(trunc(r.vl_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_aj_creditos,
       replace(to_char(trunc(r.vl_total_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_creditos,
       replace(to_char(trunc(r.vl_estorno_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estorno_deb,
       replace(to_char(trunc(r.vl_sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(r.vl_sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(r.vl_tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(r.vl_icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(r.vl_sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
       replace(to_char(trunc(r.deb_esp, 2), 'FM9999999999999990.00'), '.', ',') deb_esp
  from r
