-- ICMS/IPI summary of a period: invoices of the company group, adjustment lines of the period
-- and of its partial periods, previous balances of the company itself. Always one row.
-- The group is read where it is used (not materialized): a materialized list would keep the sums
-- over the month's documents out of parallel workers.
with grupo as not materialized (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on trim(e.cgc) = trim(p.cgc) and trim(e.inscricao_estadual) = trim(p.inscricao_estadual)
   where p.codigo_empresa = :CODIGO_EMPRESA
),
conjunto as (
  select cast(:ID_APURACAO as numeric) as id_apuracao
  union
  select r.id_apuracao_icms_parcial
    from tresk_fis.relacionamento_apuracao_icms r
   where r.id_apuracao_icms_principal = :ID_APURACAO
),
-- Both sums from the views' sums' form: the same rows, in a plan that parallel workers share.
saidas as (
  select coalesce(sum(case when coalesce(v.tributacao_monofasica, 0) = 0 then coalesce(v.valor_icms, 0)
                           when v.cst_icms = 53 and v.indice_mistura > 0 then coalesce(v.valor_icms, 0)
                           else 0 end), 0) as icms,
         coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_saida_icms_soma v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
entradas as (
  select coalesce(sum(v.valor_icms), 0) as icms,
         coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_entrada_icms_soma v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
),
ajustes_icms as (
  select coalesce(sum(case when h.tipo = 'D' and h.estorno = 0 and coalesce(h.extra_apuracao, 0) = 0
                            and coalesce(aii.origem, 'M') <> 'F' and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as outros_debitos_icms,
         coalesce(sum(case when (h.tipo = 'D' or coalesce(aii.origem, 'M') = 'U') and h.estorno = 0
                            and h.extra_apuracao = 1 and coalesce(aii.origem, 'M') in ('F', 'U', 'M')
                            and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as debitos_extra_apuracao,
         coalesce(sum(case when h.tipo = 'C' and h.estorno = 1 and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as estornos_credito_icms,
         coalesce(sum(case when h.tipo = 'C' and h.estorno = 0 and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as outros_credito_icms,
         coalesce(sum(case when h.tipo = 'D' and h.estorno = 1 and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as estornos_debito_icms,
         coalesce(sum(case when h.tipo = 'E' and h.estorno = 0 and aii.origem <> 'U'
                            and aii.id_apuracao_icms_item_parcial is null
                           then aii.valor end), 0) as deducao_icms
    from tresk_fis.apuracao_icms_item aii
    join tresk_fis.historico_icms h on h.id_historico_icms = aii.id_historico_icms
   where aii.id_apuracao_icms in (select id_apuracao from conjunto)
),
--#include AjustesIPI
   where i.id_apuracao_ipi in (select id_apuracao from conjunto)
),
-- The rate difference the entries' own C197/D197 declare as a special debit: the file pays it
-- outside the apportionment straight from the documents.
difal_extra as (
  select coalesce(sum(d.valor), 0) as valor
    from pkg_apuracao_icms.difal_extra_apuracao(cast(:ID_APURACAO as numeric)) d
),
anteriores as (
  select coalesce((select coalesce(a.saldo_credor_transportar, 0)
                     from tresk_fis.apuracao_icms a
                    where a.codigo_empresa = :CODIGO_EMPRESA
                      and a.data_inicial = cast(cast(:DATA_INICIAL as date) - interval '1 month' as date)
                      and a.id_apuracao_icms not in (select r.id_apuracao_icms_parcial
                                                       from tresk_fis.relacionamento_apuracao_icms r)
                    order by a.id_apuracao_icms
                    limit 1), 0) as saldo_credor_icms,
         coalesce((select coalesce(p.saldo_credor_transportar, 0)
                     from tresk_fis.apuracao_ipi p
                    where p.codigo_empresa = :CODIGO_EMPRESA
                      and p.data_inicial = cast(cast(:DATA_INICIAL as date) - interval '1 month' as date)
                    order by p.id_apuracao_ipi
                    limit 1), 0) as saldo_credor_ipi
),
base as (
  select s.icms as valor_imposto_icms_debito, s.ipi as valor_imposto_ipi_debito,
         e.icms as valor_imposto_icms_credito, e.ipi as valor_imposto_ipi_credito,
         ai.outros_debitos_icms, ai.debitos_extra_apuracao + dx.valor as debitos_extra_apuracao,
         ai.estornos_credito_icms, ai.outros_credito_icms,
         ai.estornos_debito_icms, ai.deducao_icms,
         ap.outros_debitos as outros_debitos_ipi, ap.estornos_credito as estornos_credito_ipi,
         ap.outros_credito as outros_credito_ipi, ap.estornos_debito as estornos_debito_ipi,
         ap.deducao as deducao_ipi,
         an.saldo_credor_icms, an.saldo_credor_ipi
    from saidas s, entradas e, ajustes_icms ai, ajustes_ipi ap, anteriores an, difal_extra dx
),
totais as (
  select b.*,
         b.valor_imposto_icms_debito + b.outros_debitos_icms + b.estornos_credito_icms as total_debito_imposto_icms,
         b.valor_imposto_icms_credito + b.outros_credito_icms + b.estornos_debito_icms as subtotal_icms,
         b.valor_imposto_icms_credito + b.outros_credito_icms + b.estornos_debito_icms
           + b.saldo_credor_icms as total_credito_imposto_icms,
         b.valor_imposto_ipi_debito + b.outros_debitos_ipi + b.estornos_credito_ipi as total_debito_imposto_ipi,
         b.valor_imposto_ipi_credito + b.outros_credito_ipi + b.estornos_debito_ipi as subtotal_ipi,
         b.valor_imposto_ipi_credito + b.outros_credito_ipi + b.estornos_debito_ipi
           + b.saldo_credor_ipi as total_credito_imposto_ipi
    from base b
)
select t.*,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms > 0
            then t.total_debito_imposto_icms - t.total_credito_imposto_icms else 0 end as saldo_devedor_icms,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms > 0
            then t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms
            else 0 end as imposto_recolher_icms,
       -- deductions beyond the debit balance are carried forward as credit
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms < 0
            then t.total_credito_imposto_icms + t.deducao_icms - t.total_debito_imposto_icms
            else 0 end as saldocr_trans_seguinte_icms,
--#include SaldoDevedorIPI
       case when t.total_debito_imposto_ipi - t.total_credito_imposto_ipi < 0
            then t.total_credito_imposto_ipi - t.total_debito_imposto_ipi else 0 end as saldocr_trans_seguinte_ipi,
       0 as devolucao_icms,
       0 as devolucao_ipi
  from totais t
