-- The ICMS ST book: one row per state of the period, with its adjustment lines summed by kind.
with linhas as (
  select st.id_apuracao_icms_st,
--#include SomasPorTipoAjuste
    from tresk_fis.apuracao_icms_st st
    left join tresk_fis.apuracao_icms_st_item i on i.id_apuracao_icms_st = st.id_apuracao_icms_st
    left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where st.id_apuracao_icms = :p_id_apuracao_icms
   group by st.id_apuracao_icms_st
),
base as (
  select st.id_apuracao_icms, st.id_apuracao_icms_st, st.uf, st.codigo_receita_efd, st.id_tabela_obrigacao_icms,
         st.data_vencimento_recolher,
         e.razao_social, translate(e.cgc, '.-/\;', '') as cgc,
         translate(e.inscricao_estadual, '.-/\;', '') as inscricao_estadual,
         coalesce(st.valor_saida, 0) as valor_imposto_icms_debito,
         l.outros_debitos as outros_debitos_icms,
         l.estornos_credito as estornos_credito_icms,
         coalesce(st.valor_entrada, 0) as valor_imposto_icms_credito,
         l.estornos_debito as estornos_debito_icms,
         l.outros_credito as outros_credito_icms,
         coalesce(st.saldo_credor_periodo_anterior, 0) as saldo_credor_icms,
         l.deducao as deducao_icms,
         coalesce(st.valor_devolucao_icms_st, 0) as valor_devolucao_icms
    from tresk_fis.apuracao_icms_st st
    join linhas l on l.id_apuracao_icms_st = st.id_apuracao_icms_st
    join tresk_fis.apuracao_icms a on a.id_apuracao_icms = st.id_apuracao_icms
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
),
totais as (
  select b.*,
         b.valor_imposto_icms_credito + b.estornos_debito_icms + b.outros_credito_icms as subtotal_icms,
         b.valor_imposto_icms_debito + b.estornos_credito_icms + b.outros_debitos_icms as total_debito_imposto_icms,
         b.valor_imposto_icms_credito + b.estornos_debito_icms + b.outros_credito_icms + b.saldo_credor_icms
           + b.valor_devolucao_icms as total_credito_imposto_icms
    from base b
)
select 0 as debito_imposto, 1 as credito_imposto, 2 as apuracao_saldos, 3 as quebra_outros_debitos,
       4 as quebra_outros_creditos, 5 as quebra_estorno_creditos, 6 as quebra_estorno_debitos,
       upper(session_user) as usuario,
       t.*,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms > 0
            then t.total_debito_imposto_icms - t.total_credito_imposto_icms else 0 end as saldo_devedor_icms,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms > 0
            then t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms
            else 0 end as imposto_recolher_icms,
       case when t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms > 0 then 0
            else abs(t.total_debito_imposto_icms - t.total_credito_imposto_icms - t.deducao_icms)
       end as saldocr_trans_seguinte_icms
  from totais t
 order by t.uf, t.id_apuracao_icms_st
