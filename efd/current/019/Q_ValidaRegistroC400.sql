-- Fiscal-printer exit notes of the period whose series no point of sale of the company group
-- is set up with.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or ((trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
           and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
               )))
   where e.codigo_empresa = :codigo_empresa
)
select distinct v.sequencial_nota_saida
  from pg_temp.efd_nota_saida v
 where v.codigo_empresa in (select codigo_empresa from grupo)
   and v.data_emissao between :data_inicial and :data_final
   and v.registro_efd = 'C400'
   and v.sequencial_nota_saida is not null
   and not exists (select 1
                     from tresk_fin.pdv p
                    where p.serie_nota = v.serie
                      and p.codigo_empresa in (select codigo_empresa from grupo))
 order by 1
