-- Record 22 (quadro 01): entries of the company group booked in the month, one line per CFOP
-- (the quadro takes each CFOP once, whichever code of the establishment booked it); the origin
-- rule zeroes the base and the ICMS. From August 2013 the line carries the ST base, the ST and
-- the rate difference after the other amounts (145 characters); earlier months keep 94.
--#include EntradasDoMes
, totais as (
  select cfop, sum(valor_contabil) valor_contabil, sum(base_icms) base_icms,
         sum(valor_icms) valor_icms, sum(valor_icms_isentas) isentas, sum(valor_icms_outras) outras,
         sum(base_calculo_icms_st) base_icms_st, sum(valor_icms_st) valor_icms_st,
         sum(valor_icms_diferencial) diferencial_aliquota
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
       tresk_fis.dime_valor(t.outras) outras,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.base_icms_st) else '' end base_icms_st,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.valor_icms_st) else '' end valor_icms_st,
       case when p.inicio >= date '2013-08-01' then tresk_fis.dime_valor(t.diferencial_aliquota) else '' end
         diferencial_aliquota
  from totais t
 cross join periodo p
 order by t.cfop
