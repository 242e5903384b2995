-- The ICMS and IPI book figures of one period: documents of every company of the period's CNPJ,
-- adjustment lines of the period itself. Always one row.
with periodo as (
  select e.codigo_empresa, e.razao_social, e.cgc, e.inscricao_estadual
    from tresk_fis.empresa e
   where e.codigo_empresa = :CODIGO_EMPRESA
),
grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e, periodo p
   where trim(e.cgc) = trim(p.cgc)
),
saidas as (
  select coalesce(sum(v.valor_icms), 0) as icms, coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
entradas as (
  select coalesce(sum(v.valor_icms), 0) as icms, coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
),
ajustes_icms as (
  -- amounts paid or due outside the apportionment are no other debit: they stand apart, as in
  -- the period's summary and in record E110
  select coalesce(sum(case when h.tipo = 'D' and h.estorno = 0 and coalesce(h.extra_apuracao, 0) = 0
                           then aii.valor end), 0) as outros_debitos,
         coalesce(sum(case when h.tipo = 'C' and h.estorno = 1 then aii.valor end), 0) as estornos_credito,
         coalesce(sum(case when h.tipo = 'C' and h.estorno = 0 then aii.valor end), 0) as outros_credito,
         coalesce(sum(case when h.tipo = 'D' and h.estorno = 1 then aii.valor end), 0) as estornos_debito,
         coalesce(sum(case when h.tipo = 'E' and h.estorno = 0 and aii.origem <> 'U' then aii.valor end), 0) as deducao
    from tresk_fis.apuracao_icms_item aii
    join tresk_fis.historico_icms h on h.id_historico_icms = aii.id_historico_icms
   where aii.id_apuracao_icms = :ID_APURACAO
),
--#include AjustesIPI
   where i.id_apuracao_ipi = :ID_APURACAO
),
--#include LinhasExtraApuracao
, extra as (
  select coalesce(sum(l.valor), 0) as valor from linhas_extra l
),
-- Balance carried from the month before (and, for a partial period, from the latest period of
-- the company that started earlier in that month); equal values count once.
anterior_icms as (
  select coalesce(sum(s.valor), 0) as saldo
    from (
      (select coalesce(a.saldo_credor_transportar, 0) as valor
         from tresk_fis.apuracao_icms a
        where a.codigo_empresa in (select codigo_empresa from grupo)
          and a.data_inicial = cast(cast(:DATA_INICIAL as date) - interval '1 month' as date)
          and a.id_apuracao_icms not in (select r.id_apuracao_icms_parcial
                                           from tresk_fis.relacionamento_apuracao_icms r)
        order by a.id_apuracao_icms
        limit 1)
      union
      (select coalesce(a.saldo_credor_transportar, 0)
         from tresk_fis.apuracao_icms a
        where exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                       where r.id_apuracao_icms_parcial = :ID_APURACAO)
          and a.codigo_empresa = :CODIGO_EMPRESA
          and a.data_inicial between cast(date_trunc('month', cast(:DATA_INICIAL as date) - 1) as date)
                                 and cast(:DATA_INICIAL as date) - 1
          and a.id_apuracao_icms not in (select r.id_apuracao_icms_principal
                                           from tresk_fis.relacionamento_apuracao_icms r
                                          where r.id_apuracao_icms_parcial = :ID_APURACAO)
        order by a.data_inicial desc, a.id_apuracao_icms desc
        limit 1)
    ) s
),
anterior_ipi as (
  select coalesce((select coalesce(p.saldo_credor_transportar, 0)
                     from tresk_fis.apuracao_ipi p
                    where p.codigo_empresa in (select codigo_empresa from grupo)
                      and p.data_inicial = cast(cast(:DATA_INICIAL as date) - interval '1 month' as date)
                    order by p.id_apuracao_ipi
                    limit 1), 0) as saldo
),
base as (
  select s.icms as valor_imposto_icms_debito, ai.outros_debitos as outros_debitos_icms,
         ai.estornos_credito as estornos_credito_icms,
         s.icms + ai.outros_debitos + ai.estornos_credito as total_debito_imposto_icms,
         e.icms as valor_imposto_icms_credito, ai.outros_credito as outros_credito_icms,
         ai.estornos_debito as estornos_debito_icms,
         e.icms + ai.outros_credito + ai.estornos_debito as subtotal_icms,
         aci.saldo as saldo_credor_icms,
         e.icms + ai.outros_credito + ai.estornos_debito + aci.saldo as total_credito_imposto_icms,
         ai.deducao as deducao_icms,
         ex.valor as debitos_extra_apuracao_icms,
         s.ipi as valor_imposto_ipi_debito, ap.outros_debitos as outros_debitos_ipi,
         ap.estornos_credito as estornos_credito_ipi,
         s.ipi + ap.outros_debitos + ap.estornos_credito as total_debito_imposto_ipi,
         e.ipi as valor_imposto_ipi_credito, ap.outros_credito as outros_credito_ipi,
         ap.estornos_debito as estornos_debito_ipi,
         e.ipi + ap.outros_credito + ap.estornos_debito as subtotal_ipi,
         acp.saldo as saldo_credor_ipi,
         e.ipi + ap.outros_credito + ap.estornos_debito + acp.saldo as total_credito_imposto_ipi,
         ap.deducao as deducao_ipi
    from saidas s, entradas e, ajustes_icms ai, ajustes_ipi ap, anterior_icms aci, anterior_ipi acp, extra ex
)
select 7 as resumo_cfop, 0 as debito_imposto, 1 as credito_imposto, 2 as apuracao_saldos,
       3 as quebra_outros_debitos, 4 as quebra_outros_creditos, 5 as quebra_estorno_creditos,
       6 as quebra_estorno_debitos,
       upper(session_user) as usuario,
       p.razao_social,
       translate(p.cgc, '.-/\;', '') as cgc,
       translate(p.inscricao_estadual, '.-/\;', '') as inscricao_estadual,
       cast(:ID_APURACAO as numeric) as id_apuracao_icms,
       t.*,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms > 0
            then t.total_debito_imposto_icms - t.total_credito_imposto_icms else 0 end as saldo_devedor_icms,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms <= 0 then 0
            else t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms end as imposto_recolher_icms,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms < 0
            then -(t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms)
            else 0 end as saldocr_trans_seguinte_icms,
--#include SaldoDevedorIPI
       case when t.total_debito_imposto_ipi - t.total_credito_imposto_ipi < 0
            then -(t.total_debito_imposto_ipi - t.total_credito_imposto_ipi) else 0 end as saldocr_trans_seguinte_ipi
  from base t
  left join periodo p on true
