-- CFOP summary of the book: one row per CFOP of the period's CNPJ, with the totals of the whole
-- month and of the CFOPs of the state, of other states and of abroad on every row.
with linhas as (
  select v.cfop, coalesce(v.valor_contabil, 0) as valor_contabil, coalesce(v.base_calculo_ipi, 0) as base_calculo,
         coalesce(v.vlr_ipi_item, 0) as valor, coalesce(v.valor_ipi_isentas, 0) as valor_isentas,
         coalesce(v.valor_ipi_outras, 0) as valor_outras, 0 as valor_st, 0 as valor_ipi,
         0 as valor_difal
    from tresk_fis.v_nota_saida_icms v
   where v.codigo_empresa in (select e.codigo_empresa
                                from tresk_fis.empresa e
                                join tresk_fis.empresa p on trim(e.cgc) = trim(p.cgc)
                               where p.codigo_empresa = :CODIGO_EMPRESA)
     and v.data_emissao between :DATA_INICIAL and :DATA_FINAL
),
por_cfop as (
  select cfop, 2 as tipo, 'SAIDA' as tipo_descricao,
         sum(valor_contabil) as valor_contabil, sum(base_calculo) as base_calculo, sum(valor) as valor,
         sum(valor_isentas) as valor_isentas, sum(valor_outras) as valor_outras, sum(valor_st) as valor_st,
         sum(valor_ipi) as valor_ipi, sum(valor_difal) as valor_difal
    from linhas
   group by cfop
)
select c.*, t.*
  from por_cfop c,
       (select coalesce(sum(case when true then valor_contabil end), 0) as valor_contabil_total,
               coalesce(sum(case when true then base_calculo end), 0) as base_calculo_total,
               coalesce(sum(case when true then valor end), 0) as valor_total,
               coalesce(sum(case when true then valor_isentas end), 0) as valor_isentas_total,
               coalesce(sum(case when true then valor_outras end), 0) as valor_outras_total,
               coalesce(sum(case when true then valor_st end), 0) as valor_st_total,
               coalesce(sum(case when true then valor_ipi end), 0) as valor_ipi_total,
               coalesce(sum(case when true then valor_difal end), 0) as valor_difal_total,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_contabil end), 0) as valor_contabil_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then base_calculo end), 0) as base_calculo_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor end), 0) as valor_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_isentas end), 0) as valor_isentas_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_outras end), 0) as valor_outras_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_st end), 0) as valor_st_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_ipi end), 0) as valor_ipi_dentro,
               coalesce(sum(case when cast(cfop as text) like '5%' then valor_difal end), 0) as valor_difal_dentro,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_contabil end), 0) as valor_contabil_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then base_calculo end), 0) as base_calculo_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor end), 0) as valor_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_isentas end), 0) as valor_isentas_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_outras end), 0) as valor_outras_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_st end), 0) as valor_st_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_ipi end), 0) as valor_ipi_fora,
               coalesce(sum(case when cast(cfop as text) like '6%' then valor_difal end), 0) as valor_difal_fora,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_contabil end), 0) as valor_contabil_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then base_calculo end), 0) as base_calculo_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor end), 0) as valor_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_isentas end), 0) as valor_isentas_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_outras end), 0) as valor_outras_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_st end), 0) as valor_st_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_ipi end), 0) as valor_ipi_exterior,
               coalesce(sum(case when cast(cfop as text) like '7%' then valor_difal end), 0) as valor_difal_exterior
          from por_cfop) t
 order by c.cfop
