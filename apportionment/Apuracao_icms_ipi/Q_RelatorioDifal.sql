-- The DIFAL book: one row per DIFAL and per FCP row of the period, with its adjustment lines
-- summed by kind; balances and amounts to pay are the stored ones.
with linhas as (
  select d.id_apuracao_difal,
--#include SomasPorTipoAjuste
    from tresk_fis.apuracao_difal d
    left join tresk_fis.apuracao_difal_item i on i.id_apuracao_difal = d.id_apuracao_difal
    left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where d.id_apuracao_icms = :p_id_apuracao_icms
   group by d.id_apuracao_difal
),
base as (
  select d.id_apuracao_icms, d.id_apuracao_difal, d.uf, d.origem, d.codigo_receita_efd, d.id_tabela_obrigacao_icms,
         d.data_vencimento_recolher,
         e.razao_social, translate(e.cgc, '.-/\;', '') as cgc,
         translate(e.inscricao_estadual, '.-/\;', '') as inscricao_estadual,
         coalesce(d.valor_saida_difal, 0) + coalesce(d.valor_saida_fcp, 0) as valor_difal_debito,
         l.outros_debitos as outros_debitos_difal,
         l.estornos_credito as estornos_credito_difal,
         l.estornos_debito as estornos_debito_difal,
         l.outros_credito as outros_credito_difal,
         l.deducao as deducao_difal,
         coalesce(d.valor_entrada_difal, 0) as valor_difal_credito,
         coalesce(d.saldo_credor_periodo_anterior, 0) as saldo_credor_difal,
         coalesce(d.saldo_devedor, 0) as saldo_devedor,
         coalesce(d.imposto_recolher, 0) as imposto_recolher
    from tresk_fis.apuracao_difal d
    join linhas l on l.id_apuracao_difal = d.id_apuracao_difal
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = d.id_apuracao_icms
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
)
select 0 as debito_imposto, 1 as credito_imposto, 2 as apuracao_saldos, 3 as quebra_outros_debitos,
       4 as quebra_outros_creditos, 5 as quebra_estorno_creditos, 6 as quebra_estorno_debitos,
       upper(session_user) as usuario,
       b.*,
       b.valor_difal_credito + b.estornos_debito_difal + b.outros_credito_difal as subtotal_difal,
       b.valor_difal_debito + b.estornos_credito_difal + b.outros_debitos_difal as total_debito_imposto_difal,
       b.valor_difal_credito + b.estornos_debito_difal + b.outros_credito_difal + b.saldo_credor_difal
         as total_credito_imposto_difal,
       case when b.imposto_recolher > 0 then b.imposto_recolher else 0 end as imposto_recolher_difal,
       case when b.imposto_recolher > 0 then b.saldo_devedor else 0 end as saldo_devedor_difal,
       case when b.imposto_recolher > 0 then 0 else abs(b.imposto_recolher) end as saldocr_trans_seguinte_difal
  from base b
 order by b.uf, b.origem, b.id_apuracao_difal
