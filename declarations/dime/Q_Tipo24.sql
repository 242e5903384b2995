-- Record 24 (quadro 03): the month's totals of entries (items 010 to 050) and of exits (060 to
-- 100), each item as its code followed by the amount. The entries are those of quadro 01's source
-- that have a purchase note, with or without a CFOP, with the origin rule on the base, the ICMS
-- and the exempt amount; an entry the rule zeroes and that has no other amount of its own counts
-- its accounting value as other (050). Each CFOP's sum is
-- rounded first, as quadros 01 and 02 write it, so that the totals add up to their lines.
-- From August 2013 the columns quadros 01 and 02 carry since then have their items too: the ST
-- base, the ST withheld and the rate difference of the entries (053, 054, 057), the ST base and
-- the ST withheld of the exits (103, 104).
--#include EntradasDoMes
, por_cfop as (
  select cfop,
         round(sum(valor_contabil) * 100) valor_contabil,
         round(sum(base_icms) * 100) base_icms,
         round(sum(valor_icms) * 100) valor_icms,
         round(sum(valor_icms_isentas * conta) * 100) isentas,
         round(sum(case when valor_icms_outras > 0 then valor_icms_outras
                        when conta = 0 then valor_contabil
                        else 0 end) * 100) outras,
         round(sum(base_calculo_icms_st) * 100) base_icms_st,
         round(sum(valor_icms_st) * 100) valor_icms_st,
         round(sum(valor_icms_diferencial) * 100) diferencial
    from linhas
   where com_nota_entrada
   group by cfop
)
select 1 ordem,
       '010' || tresk_fis.dime_valor(sum(q.valor_contabil) / 100) item1,
       '020' || tresk_fis.dime_valor(sum(q.base_icms) / 100) item2,
       '030' || tresk_fis.dime_valor(sum(q.valor_icms) / 100) item3,
       '040' || tresk_fis.dime_valor(sum(q.isentas) / 100) item4,
       '050' || tresk_fis.dime_valor(sum(q.outras) / 100) item5,
       '053' || tresk_fis.dime_valor(case when (select inicio from periodo) >= date '2013-08-01' then sum(q.base_icms_st) end / 100) item6,
       '054' || tresk_fis.dime_valor(case when (select inicio from periodo) >= date '2013-08-01' then sum(q.valor_icms_st) end / 100) item7,
       '057' || tresk_fis.dime_valor(case when (select inicio from periodo) >= date '2013-08-01' then sum(q.diferencial) end / 100) item8
  from por_cfop q
union all
select 2,
       '060' || tresk_fis.dime_valor(sum(cast(q.valor_contabil as numeric)) / 100),
       '070' || tresk_fis.dime_valor(sum(cast(q.base_icms as numeric)) / 100),
       '080' || tresk_fis.dime_valor(sum(cast(q.valor_icms as numeric)) / 100),
       '090' || tresk_fis.dime_valor(sum(cast(q.isentas as numeric)) / 100),
       '100' || tresk_fis.dime_valor(sum(cast(q.outras as numeric)) / 100),
       -- (empty before August 2013)
       '103' || tresk_fis.dime_valor(sum(cast(nullif(q.base_icms_st, '') as numeric)) / 100),
       '104' || tresk_fis.dime_valor(sum(cast(nullif(q.valor_icms_st, '') as numeric)) / 100),
       -- the entries have one item more; a zero amount writes no line
       '000' || tresk_fis.dime_valor(0)
  from ({{Q_Tipo23}}
       ) q
 order by 1
