-- The totals of the period row (copied from the ICMS summary when the period is closed) with the
-- adjustment groups of its lines. Aggregating over the period row always gives one row, so a
-- missing period still writes one line of zeros.
-- p3 and p4 are the 3rd and 4th characters of the trimmed adjustment code; the company's and the
-- period's switches count as 0 when null, item and history columns are compared as they stand.
with
--#include E110Periodo
,
itens as (
  select i.valor, coalesce(i.origem, 'M') origem, i.tipo_ajuste,
         h.tipo, h.estorno, h.efd_gia, h.extra_apuracao,
         substr(btrim(i.codigo_ajuste), 3, 1) p3,
         substr(btrim(i.codigo_ajuste), 4, 1) p4,
         p.gera_ajuste_difal_e110, p.gera_extra_apuracao_difal_e110
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
),
--#include E110DebitosEspeciais
,
-- the exits' presumed credit that C197 carries moves from the other credits to the documents'
presumido as (
--#include PresumidoNoC197
),
r as (
  select (select coalesce(sum(p.valor_saida), 0) from periodo p) vl_tot_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.efd_gia = 1 and i.estorno = 0
             and i.p3 in ('3', '4', '5') and i.p4 in ('0', '3', '4', '5', '6', '7', '8')) vl_aj_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.efd_gia = 1 and i.estorno = 0
             and coalesce(i.extra_apuracao, 0) = 0 and i.p3 = '0' and i.p4 = '0') vl_total_aj_debitos,
         (select coalesce(sum(p.estorno_credito), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(d.valor), 0) from difal d
           where d.gera = 1 and d.cons = 'O' and d.gera_ajuste_difal_e110 = 0)
         -- an item that both credit selections take counts once
         + (select coalesce(sum(i.valor), 0) from itens i
             where i.tipo = 'C' and i.estorno = 0
               and i.p3 in ('0', '1', '2') and i.p4 in ('0', '3', '4', '5', '6', '7', '8')
               and (i.efd_gia = 1
                    or (i.gera_ajuste_difal_e110 = 1 and coalesce(i.extra_apuracao, 0) = 0 and i.tipo_ajuste = 'DA')))
         + (select coalesce(sum(c.carregado), 0) from presumido c) vl_aj_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.efd_gia = 1 and i.estorno = 0 and i.p3 = '0' and i.p4 = '2')
         - (select coalesce(sum(c.carregado), 0) from presumido c) vl_total_aj_creditos,
--#include SaldosELinhaE110
