-- Record 24 (quadro 03): the month's totals of entries (items 010 to 050) and of exits (060 to
-- 100), each item as its code followed by the amount. The entries are those of record 22 with
-- their entry invoice, whatever the CFOP; the exits those of record 23.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
), entradas as (
  select sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo_icms * r.conta) base_icms,
         sum(round(v.valor_icms, 2) * r.conta) valor_icms,
         sum(v.valor_icms_isentas * r.conta) isentas,
         sum(case when v.valor_icms_outras > 0 then v.valor_icms_outras
                  when r.conta = 0 then v.valor_contabil
                  else 0 end) outras
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = v.id_propriedade_rural
    left join tresk_fin.cep cp on cp.cep = pr.cep
    left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
    left join tresk_pec.parametros pp on pp.codigo_empresa = v.codigo_empresa
    join tresk_mat.estado es on es.uf = coalesce(ci.uf, v.uf)
    cross join lateral (
      select case when coalesce(v.origem, '') <> 'FE' or coalesce(pp.imprime_imposto_livros, 1) <> 0
                       or nf.imprime_nota_devolucao <> 0 then 1 else 0 end conta) r
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
), saidas as (
  select sum(coalesce(v.valor_contabil, 0)) valor_contabil,
         sum(coalesce(v.base_calculo_icms, 0)) base_icms,
         sum(coalesce(v.valor_icms, 0)) valor_icms,
         sum(coalesce(v.valor_icms_isentas, 0)) isentas,
         sum(coalesce(v.valor_icms_outras, 0)) outras
    from tresk_fis.v_nota_saida_icms v
    cross join periodo
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(v.isenta_valor_contabil, 0) <> 1
     and v.data_emissao >= date '2003-01-01'
     and v.cfop is not null
     and cast(left(cast(v.cfop as text), 4) as integer) not in (1602, 5602)
     and v.data_emissao >= periodo.inicio
     and v.data_emissao < periodo.inicio + interval '1 month'
)
select 1 ordem,
       '010' || tresk_fis.dime_valor(valor_contabil) item1,
       '020' || tresk_fis.dime_valor(base_icms) item2,
       '030' || tresk_fis.dime_valor(valor_icms) item3,
       '040' || tresk_fis.dime_valor(isentas) item4,
       '050' || tresk_fis.dime_valor(outras) item5
  from entradas
union all
select 2,
       '060' || tresk_fis.dime_valor(valor_contabil),
       '070' || tresk_fis.dime_valor(base_icms),
       '080' || tresk_fis.dime_valor(valor_icms),
       '090' || tresk_fis.dime_valor(isentas),
       '100' || tresk_fis.dime_valor(outras)
  from saidas
 order by 1
