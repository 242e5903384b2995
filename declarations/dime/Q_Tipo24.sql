-- Record 24 (quadro 03): the month's totals of entries (items 010 to 050) and of exits (060 to
-- 100), each item as its code followed by the amount. The entries are those of quadro 01, with
-- the origin rule on the base, the ICMS and the exempt amount; an entry the rule zeroes and that
-- has no other amount of its own counts its accounting value as other (050). Each CFOP's sum is
-- rounded first, as quadros 01 and 02 write it, so that the totals add up to their lines.
--#include EntradasDoMes
, por_cfop as (
  select cfop,
         round(sum(valor_contabil) * 100) valor_contabil,
         round(sum(base_icms) * 100) base_icms,
         round(sum(valor_icms) * 100) valor_icms,
         round(sum(valor_icms_isentas * conta) * 100) isentas,
         round(sum(case when valor_icms_outras > 0 then valor_icms_outras
                        when conta = 0 then valor_contabil
                        else 0 end) * 100) outras
    from linhas
   group by cfop
)
select 1 ordem,
       '010' || tresk_fis.dime_valor(sum(q.valor_contabil) / 100) item1,
       '020' || tresk_fis.dime_valor(sum(q.base_icms) / 100) item2,
       '030' || tresk_fis.dime_valor(sum(q.valor_icms) / 100) item3,
       '040' || tresk_fis.dime_valor(sum(q.isentas) / 100) item4,
       '050' || tresk_fis.dime_valor(sum(q.outras) / 100) item5
  from por_cfop q
union all
select 2,
       '060' || tresk_fis.dime_valor(sum(cast(q.valor_contabil as numeric)) / 100),
       '070' || tresk_fis.dime_valor(sum(cast(q.base_icms as numeric)) / 100),
       '080' || tresk_fis.dime_valor(sum(cast(q.valor_icms as numeric)) / 100),
       '090' || tresk_fis.dime_valor(sum(cast(q.isentas as numeric)) / 100),
       '100' || tresk_fis.dime_valor(sum(cast(q.outras as numeric)) / 100)
  from ({{Q_Tipo23}}
       ) q
 order by 1
