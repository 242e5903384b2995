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
   where cfop is not null
   group by cfop
)
select '22' tipo_registro,
       '01' quadro,
--#include ValoresDoQuadro
