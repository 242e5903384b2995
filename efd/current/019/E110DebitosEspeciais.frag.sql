-- The rate difference of the entries of the period's company, each row truncated to 2 decimals,
-- with the switches of the adjustment record that books it: C197 for C100 documents, D197 for
-- D100 documents.
difal as (
  select trunc(v.valor_icms_diferencial, 2) valor,
         substr(v.codigo, 3, 1) p3,
         substr(v.codigo, 4, 1) p4,
         case v.registro_efd when 'C100' then p.gerar_registro_c197 when 'D100' then p.gerar_registro_d197 end gera,
         case v.registro_efd when 'C100' then p.cons_dif_aliquota_c197 when 'D100' then p.cons_dif_aliquota_d197 end cons,
         p.gera_ajuste_difal_e110, p.gera_extra_apuracao_difal_e110
    from periodo p
    -- The entries are read once with the period's company and dates as values: joined to the
    -- period row, the planner went through the documents once per entry category.
    join (select v.codigo_empresa, v.data_saida_entrada, v.cod_sit, v.registro_efd, v.valor_icms_diferencial,
                 coalesce(nullif(btrim(v.cod_ajuste_difal), ''), nullif(btrim(v.codigo_ajuste_dif_aliquota), '')) codigo
            from pg_temp.efd_nota_entrada v
           where v.codigo_empresa = (select p.codigo_empresa from periodo p)
             and v.data_saida_entrada between (select p.data_inicial from periodo p) and (select p.data_final from periodo p)
             and v.diferencial_aliquota_icms > 0
          offset 0) v on v.codigo_empresa = p.codigo_empresa
   where v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.codigo is not null
     and v.registro_efd in ('C100', 'D100')
),
-- What E110 declares as special debits, each amount once, by the E116 obligation that pays it:
-- 2 the FEEF (fund items of debit histories), 3 the FUNDERSUL (fund items whatever their
-- history), 4 the rate difference: the entries booked as ICMS by C197/D197 or, when the company
-- books it outside the apportionment, the debit items paid outside it that no fund took.
debitos_especiais as (
--#include FundosE110
  union all
  select 4, i.valor, i.data_vencimento
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where h.efd_gia = 1
     and h.estorno = 0
     and coalesce(i.origem, 'M') not in ('F', 'U')
     and p.gera_extra_apuracao_difal_e110 = 1 and h.tipo = 'D' and h.extra_apuracao = 1
  union all
  select 4, d.valor, null
    from difal d
   where d.gera = 1 and d.cons = 'I' and d.p3 = '7' and d.p4 = '0'
     and d.gera_extra_apuracao_difal_e110 = 0 and d.gera_ajuste_difal_e110 = 0
)
