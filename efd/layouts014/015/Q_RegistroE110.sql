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
--#include SaldosELinhaE110
