  -- Layout 016: the items of its record D197 lines (transport documents with book observations),
  -- which its record 0200 declares
  union all
  select v.unidade_medida, m.codigo_unidade_medida
    from tresk_fis.v_nota_entrada_icms v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_mat.categoria_nota_entrada ce on ce.sequencial_categoria_entrada = v.categoria
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_saida_entrada between :data_inicial and :data_final
     and e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
--#include ComObservacao0200
  union all
  select v.unidade_medida, m.codigo_unidade_medida
    from tresk_fis.v_nota_saida_icms v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = v.categoria
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
   where v.codigo_empresa
--#include EmpresasDoArquivo
     and v.data_emissao between :data_inicial and :data_final
     and e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.data_saida_entrada between :data_inicial and :data_final
--#include ComObservacao0200
