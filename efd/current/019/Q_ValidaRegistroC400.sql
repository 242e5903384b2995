-- Fiscal-printer exit notes of the period whose series no point of sale of the company group
-- is set up with.
--#include GrupoDoDeclaranteValidacao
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
