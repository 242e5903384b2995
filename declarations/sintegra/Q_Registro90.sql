-- Record 90, totals: two lines of the declaring company with the count of every record type
-- (bound by the run) and the grand total, the two type-90 lines included.
--#include Declarante
, contagem as (
  select coalesce(cast(:total10 as integer), 0) t10, coalesce(cast(:total11 as integer), 0) t11,
         coalesce(cast(:total50 as integer), 0) t50, coalesce(cast(:total51 as integer), 0) t51,
         coalesce(cast(:total53 as integer), 0) t53, coalesce(cast(:total54 as integer), 0) t54,
         coalesce(cast(:total60 as integer), 0) t60, coalesce(cast(:total61 as integer), 0) t61,
         coalesce(cast(:total70 as integer), 0) t70, coalesce(cast(:total71 as integer), 0) t71,
         coalesce(cast(:total74 as integer), 0) t74, coalesce(cast(:total75 as integer), 0) t75,
         coalesce(cast(:total76 as integer), 0) t76, coalesce(cast(:total77 as integer), 0) t77,
         coalesce(cast(:total85 as integer), 0) t85, coalesce(cast(:total86 as integer), 0) t86,
         coalesce(cast(:total88 as integer), 0) t88
), cabeca as (
  select rpad(coalesce(tresk.so_numero(d.cgc), ''), 14) cgc,
         rpad(coalesce(replace(replace(replace(d.inscricao_estadual, '.', ''), '-', ''), '/', ''), ''), 14) ie
    from declarante d
)
select 1 linha, '90' campo01, h.cgc campo02, h.ie campo03,
       '50' || lpad(c.t50::text, 8, '0') campo04, '51' || lpad(c.t51::text, 8, '0') campo05,
       '53' || lpad(c.t53::text, 8, '0') campo06, '54' || lpad(c.t54::text, 8, '0') campo07,
       '60' || lpad(c.t60::text, 8, '0') campo08, '61' || lpad(c.t61::text, 8, '0') campo09,
       '70' || lpad(c.t70::text, 8, '0') campo10, '71' || lpad(c.t71::text, 8, '0') campo11,
       '74' || lpad(c.t74::text, 8, '0') campo12, '     2' campo13
  from cabeca h, contagem c
union all
select 2, '90', h.cgc, h.ie,
       '75' || lpad(c.t75::text, 8, '0'), '76' || lpad(c.t76::text, 8, '0'),
       '77' || lpad(c.t77::text, 8, '0'), '85' || lpad(c.t85::text, 8, '0'),
       '86' || lpad(c.t86::text, 8, '0'), '88' || lpad(c.t88::text, 8, '0'),
       '99' || lpad((c.t10 + c.t11 + c.t50 + c.t51 + c.t53 + c.t54 + c.t60 + c.t61 + c.t70 + c.t71 + c.t74 + c.t75
                     + c.t76 + c.t77 + c.t85 + c.t86 + c.t88 + 2)::text, 8, '0'),
       rpad(' ', 25) || '2', '', ''
  from cabeca h, contagem c
 order by 1
