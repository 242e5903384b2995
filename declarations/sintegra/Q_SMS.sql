-- Record 88-SMS (Mato Grosso do Sul): one line of the declaring company (the one of records 10,
-- 11 and 90) when the company group has no exit invoice in the period (or the documents of that
-- side are not listed). The registration is taken as a number, so one with letters makes the
-- query fail.
--#include Declarante
, grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join empresa_periodo p on e.codigo_empresa = cast(:codigo_empresa as numeric)
                           or btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
)
select '88' campo01, 'SMS' campo02,
       rpad(coalesce(replace(replace(replace(d.cgc, '.', ''), '/', ''), '-', ''), ''), 14) campo03,
       coalesce(rpad(cast(cast(nullif(replace(replace(btrim(d.inscricao_estadual), '.', ''), '-', ''), '') as numeric)
                          as text), 14), rpad(' ', 14)) campo04,
       rpad('Sem movimento de saidas', 34) campo05,
       rpad(' ', 59) campo06
  from declarante d
 where not (cast(:saida as text) = 'S'
                   and exists (select 1 from tresk_mat.nota_saida n
                                where n.codigo_empresa in (select codigo_empresa from grupo)
                                  and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)))
