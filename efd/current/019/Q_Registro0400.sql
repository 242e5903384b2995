-- The operation natures (CFOPs) of the period's document items.
-- The group's companies are given as an array: as a join they are taken for one row and the
-- exits are then read document by document.
with grupo as (
--#include EmpresasDoGrupo
),
cfops as (
  select v.cfop
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa = any (array(select codigo_empresa from grupo))
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C400', 'C500', 'D500')
     and v.geraregistroitem = 1
  union
  select v.cfop
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa = any (array(select codigo_empresa from grupo))
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.geraregistroitem = 1
)
select '0400' reg,
       lpad(cast(n.codigo_natureza_operacao as text), 4, '0') cod_nat,
       n.nome descr_nat
  from tresk_mat.natureza_operacao n
 where n.codigo_natureza_operacao in (select cfop from cfops)
 order by 2
