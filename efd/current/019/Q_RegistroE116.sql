-- Obligations of the own ICMS: the amount to pay of the period, then the state funds (FEEF,
-- FUNDERSUL) and the rate difference of the entries that record E110 declares as a special
-- debit (so that the amount to pay and the special debits are what these lines pay). Codes the
-- book parameters leave empty take the usual ones.
with periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, a.imposto_recolher,
         a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher,
         to_char(a.data_final, 'mmyyyy') mes_ref,
         to_char(date_trunc('month', a.data_final) + interval '1 month', 'mmyyyy') mes_seguinte,
         coalesce(e.gerar_registro_c197, 0) gerar_registro_c197,
         coalesce(e.gerar_registro_d197, 0) gerar_registro_d197,
         coalesce(e.cons_dif_aliquota_c197, 'I') cons_dif_aliquota_c197,
         coalesce(e.cons_dif_aliquota_d197, 'I') cons_dif_aliquota_d197,
         coalesce(e.gera_ajuste_difal_e110, 0) gera_ajuste_difal_e110,
         coalesce(e.gera_extra_apuracao_difal_e110, 0) gera_extra_apuracao_difal_e110,
         pl.codigo_receita_feef, pl.id_tabela_obrigacao_feef,
         pl.codigo_receita_fundersul, pl.id_tabela_obrigacao_fundersul,
         pl.codigo_receita_difal, pl.id_tabela_obrigacao_difal
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
    left join tresk_fis.parametro_livros pl on pl.codigo_empresa = a.codigo_empresa
   where a.id_apuracao_icms = :id_apuracao_icms
),
fundos as (
  select coalesce(i.origem, 'M') origem, i.valor, i.data_vencimento
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where i.origem in ('F', 'U')
     and h.efd_gia = 1
),
linhas as (
  select 1 parte, p.data_vencimento_recolher ordem,
         coalesce(o.codigo_obrigacao, ' ') cod_or,
         p.imposto_recolher vl_or,
         to_char(p.data_vencimento_recolher, 'ddmmyyyy') dt_vcto,
         coalesce(p.codigo_receita_efd, ' ') cod_rec,
         ' ' txt_compl,
         p.mes_ref
    from periodo p
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_icms
   where p.imposto_recolher > 0
  union all
  select 2, null,
         coalesce(o.codigo_obrigacao, '090'),
         sum(f.valor),
         '05' || p.mes_seguinte,
         coalesce(nullif(btrim(p.codigo_receita_feef), ''), '9800'),
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT',
         p.mes_ref
    from periodo p
    join fundos f on f.origem = 'F'
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_feef
   group by o.codigo_obrigacao, p.codigo_receita_feef, p.mes_seguinte, p.mes_ref
  union all
  select 3, f.data_vencimento,
         coalesce(o.codigo_obrigacao, '090'),
         sum(f.valor),
         to_char(f.data_vencimento, 'ddmmyyyy'),
         coalesce(nullif(btrim(p.codigo_receita_fundersul), ''), '910'),
         'Recolhimento da contribuição destinada ao FUNDERSUL',
         p.mes_ref
    from periodo p
    join fundos f on f.origem = 'U'
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_fundersul
   group by f.data_vencimento, o.codigo_obrigacao, p.codigo_receita_fundersul, p.mes_ref
  union all
  select 4, null,
         coalesce(o.codigo_obrigacao, '090'),
         sum(trunc(v.valor_icms_diferencial, 2)),
         '10' || p.mes_seguinte,
         coalesce(nullif(btrim(p.codigo_receita_difal), ''), '1141'),
         'Diferencial de Aliquota',
         p.mes_ref
    from periodo p
    join pg_temp.efd_nota_entrada v on v.codigo_empresa = p.codigo_empresa
   cross join lateral (
         select coalesce(nullif(btrim(v.cod_ajuste_difal), ''), nullif(btrim(v.codigo_ajuste_dif_aliquota), '')) codigo) x
    left join tresk_fis.tabela_obrigacao_icms o on o.id_tabela_obrigacao_icms = p.id_tabela_obrigacao_difal
   -- the entries of E110's special debit: booked as ICMS by the C197 lines of C100 documents or
   -- the D197 lines of D100 documents, whatever the company's E116 switch (a special debit
   -- without its obligation would break the equation of E110 and E116)
   where p.gera_ajuste_difal_e110 = 0
     and p.gera_extra_apuracao_difal_e110 = 0
     and ((v.registro_efd = 'C100' and p.gerar_registro_c197 = 1 and p.cons_dif_aliquota_c197 = 'I')
          or (v.registro_efd = 'D100' and p.gerar_registro_d197 = 1 and p.cons_dif_aliquota_d197 = 'I'))
     and v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and substr(x.codigo, 3, 1) = '7'
     and substr(x.codigo, 4, 1) = '0'
   group by o.codigo_obrigacao, p.codigo_receita_difal, p.mes_seguinte, p.mes_ref
)
select 'E116' reg,
       l.cod_or,
       l.vl_or,
       l.dt_vcto,
       l.cod_rec,
       ' ' num_proc,
       ' ' ind_proc,
       ' ' proc,
       l.txt_compl,
       l.mes_ref
  from linhas l
 order by l.parte, l.ordem, l.cod_or collate "C", l.cod_rec collate "C"
