-- Record 22 (quadro 01): entries of the company group booked in the month (the later of entry
-- and issue), one line per CFOP (the quadro takes each CFOP once, whichever code of the
-- establishment booked it). Livestock entries (origem 'FE') of a company that keeps
-- their tax out of the books count no base and no ICMS, unless the document is a return.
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
), linhas as (
  select v.codigo_empresa,
         cast(left(cast(v.cfop as text), 4) as integer) cfop,
         v.valor_contabil,
         v.base_calculo_icms * r.conta base_icms,
         round(v.valor_icms, 2) * r.conta valor_icms,
         v.valor_icms_isentas,
         v.valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v
    cross join periodo
    join tresk_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal
    left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = v.id_nota_fiscal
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
     and v.cfop is not null
     and greatest(v.data_saida_entrada, v.data_emissao) >= periodo.inicio
     and greatest(v.data_saida_entrada, v.data_emissao) < periodo.inicio + interval '1 month'
), totais as (
  select cfop, sum(valor_contabil) valor_contabil, sum(base_icms) base_icms,
         sum(valor_icms) valor_icms, sum(valor_icms_isentas) isentas, sum(valor_icms_outras) outras
    from linhas
   group by cfop
)
select '22' tipo_registro,
       '01' quadro,
       lpad(cast(t.cfop as text), 5, '0') cfop,
       tresk_fis.dime_valor(t.valor_contabil) valor_contabil,
       tresk_fis.dime_valor(t.base_icms) base_icms,
       tresk_fis.dime_valor(t.valor_icms) valor_icms,
       tresk_fis.dime_valor(t.isentas) isentas,
       tresk_fis.dime_valor(t.outras) outras
  from totais t
 order by t.cfop
