-- Record 23 (quadro 02): exits of the company group issued in the month, one line per CFOP.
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
), totais as (
  select cast(left(cast(v.cfop as text), 4) as integer) cfop,
         sum(coalesce(v.valor_contabil, 0)) valor_contabil,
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
   group by cast(left(cast(v.cfop as text), 4) as integer)
)
select '23' tipo_registro,
       '02' quadro,
       lpad(cast(t.cfop as text), 5, '0') cfop,
       tresk_fis.dime_valor(t.valor_contabil) valor_contabil,
       tresk_fis.dime_valor(t.base_icms) base_icms,
       tresk_fis.dime_valor(t.valor_icms) valor_icms,
       tresk_fis.dime_valor(t.isentas) isentas,
       tresk_fis.dime_valor(t.outras) outras
  from totais t
 order by t.cfop
