--#include Itens0200C197Entradas
--#include Itens0200C197Saidas
  union all
  -- entries of record D197
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_mat.categoria_nota_entrada ce on ce.sequencial_categoria_entrada = v.categoria
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
  union all
  -- exits of record D197
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = v.categoria
   where e.gerar_registro_d197 = 1
     and v.registro_efd = 'D100'
     and v.cod_sit not in ('02', '03', '04', '05')
     and v.data_saida_entrada between :data_inicial and :data_final
     and exists (select 1 from tresk_fis.observacao_livro o
                  where o.id_nota_fiscal = v.id_nota_fiscal and o.descricao is not null)
