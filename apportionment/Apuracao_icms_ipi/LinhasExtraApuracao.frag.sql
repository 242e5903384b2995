-- `linhas_extra`: what the period (:ID_APURACAO) itself pays or owes outside the apportionment,
-- by the rules of its summary window (a partial period's or a main period's), one row per line:
-- the lines of extra-apportionment histories and, for a main period, the rate difference the
-- entries declare in their own C197/D197.
linhas_extra as (
  select h.id_historico_icms as id_historico, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal,
         aii.valor
    from tresk_fis.apuracao_icms_item aii
    join tresk_fis.historico_icms h on h.id_historico_icms = aii.id_historico_icms
   where aii.id_apuracao_icms = :ID_APURACAO
     and h.estorno = 0
     and h.extra_apuracao = 1
     and case when exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                            where r.id_apuracao_icms_parcial = :ID_APURACAO)
              -- a partial period's summary: its debits of every origin but 'I'
              then h.tipo = 'D' and coalesce(nullif(aii.origem, ''), 'M') <> 'I'
              -- the period's summary: debits, and the state funds' lines whatever their type
              else (h.tipo = 'D' or coalesce(aii.origem, 'M') = 'U') and coalesce(aii.origem, 'M') in ('F', 'U', 'M')
         end
  union all
  select null, null, 'Diferencial de alíquota declarado no ajuste do documento fiscal (C197/D197)',
         'Código de ajuste do documento: ' || d.codigo_ajuste, d.valor
    from pkg_apuracao_icms.difal_extra_apuracao(cast(:ID_APURACAO as numeric)) d
)
