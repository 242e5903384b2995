-- Record 10, master: the declaring company (the first of the company group that no branch row
-- names, the lowest code when several qualify; a group of branches only declares as the period's
-- own company). The registration is taken as a number, so one with letters makes the query fail.
--#include Declarante
, dados as (
  select d.*, ci.descricao cidade,
         cast(nullif(left(replace(replace(btrim(d.inscricao_estadual), '.', ''), '-', ''), 14), '') as numeric) ie
    from declarante d
    left join tresk_fin.cep cp on cp.cep = d.cep
    left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
)
select '10' campo01,
       rpad(coalesce(tresk.so_numero(d.cgc), ''), 14) campo02,
       case when d.ie is null then rpad(' ', 14)
            when d.uf = 'RO' then lpad(d.ie::text, 14, '0')
            else rpad(d.ie::text, 14) end campo03,
       rpad(coalesce(d.razao_social, ''), 35) campo04,
       rpad(coalesce(d.cidade, ''), 30) campo05,
       rpad(coalesce(d.uf, ''), 2) campo06,
       rpad(replace(replace(replace(replace(coalesce(nullif(btrim(d.fax), ''), '0'), '(', ''), ')', ''), '-', ''), ' ', ''),
            10, '0') campo07,
       tresk_fis.sintegra_data(cast(:data_inicial as date)) campo08,
       tresk_fis.sintegra_data(cast(:data_final as date)) campo09,
       '3' campo10,
       cast(cast(:ident_natureza as integer) as text) campo11,
       case when cast(:FINALIDADE as integer) = 1 then '1' else '2' end campo12,
       count(*) over () registro10
  from dados d
