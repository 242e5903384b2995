-- Per CFOP, with the totals of the whole month and of the CFOPs of the state, of other states and
-- of abroad beside every row; `lado` names the book's side and the first digit of those CFOPs.
por_cfop as (
  select l.cfop, s.tipo, s.tipo_descricao,
         sum(l.valor_contabil) as valor_contabil, sum(l.base_calculo) as base_calculo, sum(l.valor) as valor,
         sum(l.valor_isentas) as valor_isentas, sum(l.valor_outras) as valor_outras, sum(l.valor_st) as valor_st,
         sum(l.valor_ipi) as valor_ipi, sum(l.valor_difal) as valor_difal
    from linhas l, lado s
   group by l.cfop, s.tipo, s.tipo_descricao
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
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_contabil end), 0) as valor_contabil_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then base_calculo end), 0) as base_calculo_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor end), 0) as valor_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_isentas end), 0) as valor_isentas_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_outras end), 0) as valor_outras_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_st end), 0) as valor_st_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_ipi end), 0) as valor_ipi_dentro,
               coalesce(sum(case when cast(cfop as text) like s.dentro || '%' then valor_difal end), 0) as valor_difal_dentro,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_contabil end), 0) as valor_contabil_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then base_calculo end), 0) as base_calculo_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor end), 0) as valor_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_isentas end), 0) as valor_isentas_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_outras end), 0) as valor_outras_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_st end), 0) as valor_st_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_ipi end), 0) as valor_ipi_fora,
               coalesce(sum(case when cast(cfop as text) like s.fora || '%' then valor_difal end), 0) as valor_difal_fora,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_contabil end), 0) as valor_contabil_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then base_calculo end), 0) as base_calculo_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor end), 0) as valor_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_isentas end), 0) as valor_isentas_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_outras end), 0) as valor_outras_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_st end), 0) as valor_st_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_ipi end), 0) as valor_ipi_exterior,
               coalesce(sum(case when cast(cfop as text) like s.exterior || '%' then valor_difal end), 0) as valor_difal_exterior
          from por_cfop, lado s) t
 order by c.cfop
