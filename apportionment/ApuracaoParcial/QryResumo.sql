-- ICMS/IPI summary of a partial period: invoices of the company group in its days, its own
-- adjustment lines, and the balance carried in from the carry window. Always one row.
with par as (
  select cast(:DATA_INICIAL as date) as inicio, cast(:DATA_FINAL as date) as fim,
         cast(:CODIGO_EMPRESA as numeric) as empresa, cast(:ID_APURACAO as numeric) as id,
         cast(:ID_APURACAO_PRINCIPAL as numeric) as principal
),
janela as (
  select cast(date_trunc('month', p.inicio - 1) as date) as de, p.inicio - 1 as ate from par p
),
grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on trim(e.cgc) = trim(g.cgc) and trim(e.inscricao_estadual) = trim(g.inscricao_estadual)
   where g.codigo_empresa = (select empresa from par)
),
saidas as (
  select coalesce(sum(v.valor_icms), 0) as icms, coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_saida_icms v, par p
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between p.inicio and p.fim
),
entradas as (
  select coalesce(sum(v.valor_icms), 0) as icms, coalesce(sum(v.vlr_ipi_item), 0) as ipi
    from tresk_fis.v_nota_entrada_icms v, par p
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between p.inicio and p.fim
),
ajustes_icms as (
  select coalesce(sum(case when h.tipo = 'D' and h.estorno = 0 and coalesce(h.extra_apuracao, 0) = 0
                            and coalesce(nullif(i.origem, ''), 'M') <> 'F' then i.valor end), 0) as outros_debitos,
         coalesce(sum(case when h.tipo = 'D' and h.estorno = 0 and coalesce(h.extra_apuracao, 0) = 1
                            and coalesce(nullif(i.origem, ''), 'M') <> 'I' then i.valor end), 0) as extra,
--#include SomasAjusteCreditoEstornoDeducao
    from tresk_fis.apuracao_icms_item i
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where i.id_apuracao_icms = (select id from par)
),
--#include AjustesIPI
   where i.id_apuracao_ipi = (select id from par)
),
saldos as (
  select coalesce((select coalesce(a.saldo_credor_transportar, 0)
                     from tresk_fis.apuracao_icms a, janela j, par p
                    where a.codigo_empresa = p.empresa
                      and a.data_inicial between j.de and j.ate
                      and a.id_apuracao_icms <> p.principal
                    order by a.data_inicial desc, a.id_apuracao_icms desc
                    limit 1), 0) as icms,
         -- of several IPI rows in the window, the latest one
         coalesce((select coalesce(b.saldo_credor_transportar, 0)
                     from tresk_fis.apuracao_ipi b, janela j, par p
                    where b.codigo_empresa = p.empresa
                      and b.data_inicial between j.de and j.ate
                    order by b.data_inicial desc, b.id_apuracao_ipi desc
                    limit 1), 0) as ipi
),
base as (
  select s.icms as valor_imposto_icms_debito, s.ipi as valor_imposto_ipi_debito,
         e.icms as valor_imposto_icms_credito, e.ipi as valor_imposto_ipi_credito,
         ai.outros_debitos as outros_debitos_icms, ai.extra as debitos_extra_apuracao,
         ai.estornos_credito as estornos_credito_icms, ai.outros_credito as outros_credito_icms,
         ai.estornos_debito as estornos_debito_icms, ai.deducao as deducao_icms,
         ap.outros_debitos as outros_debitos_ipi, ap.estornos_credito as estornos_credito_ipi,
         ap.outros_credito as outros_credito_ipi, ap.estornos_debito as estornos_debito_ipi,
         ap.deducao as deducao_ipi,
         sd.icms as saldo_credor_icms, sd.ipi as saldo_credor_ipi,
         cast(0 as numeric) as devolucao_icms, cast(0 as numeric) as devolucao_ipi
    from saidas s, entradas e, ajustes_icms ai, ajustes_ipi ap, saldos sd
),
totais as (
  select b.*,
         b.valor_imposto_icms_debito + b.outros_debitos_icms + b.estornos_credito_icms as d_icms,
         b.valor_imposto_icms_credito + b.outros_credito_icms + b.estornos_debito_icms as c_icms,
         b.valor_imposto_ipi_debito + b.outros_debitos_ipi + b.estornos_credito_ipi as d_ipi,
         b.valor_imposto_ipi_credito + b.outros_credito_ipi + b.estornos_debito_ipi as c_ipi
    from base b
)
select t.valor_imposto_icms_debito, t.valor_imposto_ipi_debito, t.valor_imposto_icms_credito,
       t.valor_imposto_ipi_credito, t.outros_debitos_icms, t.debitos_extra_apuracao, t.estornos_credito_icms,
       t.outros_credito_icms, t.estornos_debito_icms, t.deducao_icms, t.outros_debitos_ipi,
       t.estornos_credito_ipi, t.outros_credito_ipi, t.estornos_debito_ipi, t.deducao_ipi,
       t.saldo_credor_icms, t.saldo_credor_ipi, t.devolucao_icms, t.devolucao_ipi,
       t.d_icms as total_debito_imposto_icms,
       t.c_icms as subtotal_icms,
       t.c_icms + t.saldo_credor_icms as total_credito_imposto_icms,
       greatest(t.d_icms - (t.c_icms + t.saldo_credor_icms), 0) as saldo_devedor_icms,
       greatest(t.d_icms - (t.c_icms + t.saldo_credor_icms) - t.deducao_icms, 0) as imposto_recolher_icms,
       case when t.d_icms - (t.c_icms + t.saldo_credor_icms) - t.deducao_icms < 0
            then (t.c_icms + t.saldo_credor_icms + t.deducao_icms) - t.d_icms else 0 end
         as saldocr_trans_seguinte_icms,
       t.d_ipi as total_debito_imposto_ipi,
       t.c_ipi as subtotal_ipi,
       t.c_ipi + t.saldo_credor_ipi as total_credito_imposto_ipi,
       greatest(t.d_ipi - (t.c_ipi + t.saldo_credor_ipi), 0) as saldo_devedor_ipi,
       -- the deduction comes after the floor: the result may be below zero
       greatest(t.d_ipi - (t.c_ipi + t.saldo_credor_ipi), 0) - t.deducao_ipi as imposto_recolher_ipi,
       case when t.d_ipi - (t.c_ipi + t.saldo_credor_ipi) < 0
            then (t.c_ipi + t.saldo_credor_ipi) - t.d_ipi else 0 end as saldocr_trans_seguinte_ipi
  from totais t
