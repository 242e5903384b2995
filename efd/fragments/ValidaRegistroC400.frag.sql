-- Fiscal-printer exit notes of the period whose series no equipment is set up with.
select distinct v.sequencial_nota sequencial_nota_saida,
       cast(null as varchar) serie_nota,
       v.id_nota_fiscal
  from tresk_fis.v_nota_saida_icms v
 where v.codigo_empresa
--#include EmpresaDeclarada
   and v.data_emissao between :data_inicial and :data_final
   and v.registro_efd = 'C400'
   and not exists (select 1 from tresk_fin.pdv p where p.serie_nota = v.serie)
