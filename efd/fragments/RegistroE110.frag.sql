-- Record E110: the period row and its adjustment lines summed, each total one field
with periodo as (
--#include ColunasPeriodoE110
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
     and a.tipo = 'P'
),
itens as (
--#include ItensE110
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
--#include FiltroItensE110
),
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
--#include DebitosE110
--#include CreditosE110
         (select coalesce(sum(p.estorno_debito), 0) from periodo p) vl_estorno_deb,
         (select coalesce(sum(p.saldo_credor_periodo_anterior), 0) from periodo p) vl_sld_credor_ant,
         (select coalesce(sum(p.saldo_devedor), 0) from periodo p) vl_sld_apurado,
         (select coalesce(sum(p.deducao), 0) from periodo p) vl_tot_ded,
         (select coalesce(sum(p.imposto_recolher), 0) from periodo p) vl_icms_recolher,
--#include DebitosEspeciaisE110
)
select /*PRG# 8819*/ 'E110' reg,
       replace(to_char(trunc(r.vl_tot_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_debitos,
--#include AjustesDebitosE110
       replace(to_char(trunc(r.vl_total_aj_debitos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_debitos,
       replace(to_char(trunc(r.vl_estornos_cred, 2), 'FM9999999999999990.00'), '.', ',') vl_estornos_cred,
       replace(to_char(trunc(r.vl_tot_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_creditos,
--#include AjustesCreditosE110
       replace(to_char(trunc(r.vl_total_aj_creditos, 2), 'FM9999999999999990.00'), '.', ',') vl_total_aj_creditos,
       replace(to_char(trunc(r.vl_estorno_deb, 2), 'FM9999999999999990.00'), '.', ',') vl_estorno_deb,
       replace(to_char(trunc(r.vl_sld_credor_ant, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_ant,
       replace(to_char(trunc(r.vl_sld_apurado, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_apurado,
       replace(to_char(trunc(r.vl_tot_ded, 2), 'FM9999999999999990.00'), '.', ',') vl_tot_ded,
       replace(to_char(trunc(r.vl_icms_recolher, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recolher,
       replace(to_char(trunc(r.vl_sld_credor_transportar, 2), 'FM9999999999999990.00'), '.', ',') vl_sld_credor_transportar,
--#include DebitoEspecialE110
  from r
