-- Obligations of the own ICMS: the amount to pay of the period, then the state funds (FEEF,
-- FUNDERSUL) and the rate difference of the entries of the companies that generate C197, the
-- last three with their fixed obligation and revenue codes.
with periodo as (
  select a.id_apuracao_icms, a.codigo_empresa, a.data_inicial, a.data_final, a.imposto_recolher,
         a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher,
         to_char(a.data_final, 'mmyyyy') mes_ref,
         to_char(date_trunc('month', a.data_final) + interval '1 month', 'mmyyyy') mes_seguinte,
         coalesce(e.gerar_registro_c197, 0) gerar_registro_c197
    from tresk_fis.apuracao_icms a
    join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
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
         '090',
         sum(f.valor),
         '05' || p.mes_seguinte,
         '9800',
         'Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT',
         p.mes_ref
    from periodo p
    join fundos f on f.origem = 'F'
   group by p.mes_seguinte, p.mes_ref
  union all
  select 3, f.data_vencimento,
         '090',
         sum(f.valor),
         to_char(f.data_vencimento, 'ddmmyyyy'),
         '910',
         'Recolhimento da contribuição destinada ao FUNDERSUL',
         p.mes_ref
    from periodo p
    join fundos f on f.origem = 'U'
   group by f.data_vencimento, p.mes_ref
  union all
  select 4, null,
         '090',
         sum(trunc(v.valor_icms_diferencial, 2)),
         '10' || p.mes_seguinte,
         '11410',
         'Diferencial de Aliquota',
         p.mes_ref
    from periodo p
    join pg_temp.efd_nota_entrada v on v.codigo_empresa = p.codigo_empresa
   cross join lateral (select nullif(btrim(v.codigo_ajuste_dif_aliquota), '') codigo) x
   where p.gerar_registro_c197 = 1
     and v.data_saida_entrada between p.data_inicial and p.data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.diferencial_aliquota_icms > 0
     and substr(x.codigo, 3, 1) = '7'
     and substr(x.codigo, 4, 1) = '0'
   group by p.mes_seguinte, p.mes_ref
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
