-- Record 24 (quadro 03): the month's totals of entries (items 010 to 050) and of exits (060 to
-- 100), each item as its code followed by the amount. They are the column sums of the lines of
-- records 22 and 23 as written, so that the quadro always adds up to quadros 01 and 02.
select 1 ordem,
       '010' || tresk_fis.dime_valor(sum(cast(q.valor_contabil as numeric)) / 100) item1,
       '020' || tresk_fis.dime_valor(sum(cast(q.base_icms as numeric)) / 100) item2,
       '030' || tresk_fis.dime_valor(sum(cast(q.valor_icms as numeric)) / 100) item3,
       '040' || tresk_fis.dime_valor(sum(cast(q.isentas as numeric)) / 100) item4,
       '050' || tresk_fis.dime_valor(sum(cast(q.outras as numeric)) / 100) item5
  from ({{Q_Tipo22}}
       ) q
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
