  -- the items of the transport entries' and exits' D197 lines, which 0200 declares
  select v.unidade_medida, v.codigo_material
    from pg_temp.efd_itens_entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.gerar_registro_d197 = 1
   where v.registro_efd = 'D100' and v.cod_sit not in ('02', '03', '04', '05') and v.tem_observacao
--#include DiferencialD1970200
  union
  select v.unidade_medida, v.codigo_material
    from pg_temp.efd_itens_saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa and e.gerar_registro_d197 = 1
   where v.registro_efd = 'D100' and v.cod_sit not in ('02', '03', '04', '05') and v.tem_observacao
--#include FundersulD1970200
