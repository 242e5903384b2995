with grupo as (
--#include EmpresasDoGrupo
),
observacoes as (
--#include ObservacaoDaNota0450
    from pg_temp.efd_nota_entrada v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
--#include NotasComObservacao0450
  union
  select v.id_nota_fiscal, v.observacoes
    from pg_temp.efd_nota_saida v
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.registro_efd in ('C100', 'C500', 'D100', 'D500')
     and v.modelo <> '65'
     and v.observacoes is not null
)
select '0450' reg,
       lpad(right(cast(o.id_nota_fiscal as text), 6), 6, '0') cod_inf,
       substr(trim(o.observacoes), 1, 247) txt
  from observacoes o
 order by 2, o.id_nota_fiscal, 3
