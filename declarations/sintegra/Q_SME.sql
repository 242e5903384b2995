-- Record 88-SME (Mato Grosso do Sul): one line of the declaring company (the one of records 10,
-- 11 and 90) when the company group has no entry document in the period (or the documents of
-- that side are not listed). The registration is taken as a number, so one with letters makes
-- the query fail.
--#include Declarante
, grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join empresa_periodo p on e.codigo_empresa = cast(:codigo_empresa as numeric)
                           or btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
)
select '88' campo01, 'SME' campo02,
       rpad(coalesce(replace(replace(replace(d.cgc, '.', ''), '/', ''), '-', ''), ''), 14) campo03,
       coalesce(rpad(cast(cast(nullif(replace(replace(btrim(d.inscricao_estadual), '.', ''), '-', ''), '') as numeric)
                          as text), 14), rpad(' ', 14)) campo04,
       rpad('Sem movimento de entradas', 34) campo05,
       rpad(' ', 59) campo06
  from declarante d
 where not (cast(:entrada as text) = 'S'
                   and exists (select 1 from tresk_fis.v_nota_entrada_icms v
                                where v.codigo_empresa in (select codigo_empresa from grupo)
                                  and v.data_saida_entrada between cast(:data_inicial as date) and cast(:data_final as date)))
