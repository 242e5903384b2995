  union
  select trim(m.codigo_unidade_medida)
    from tresk_mat.material m
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia
   where :enviar_inventario = 'S'
     and :ultimo_processamento = 'N'
     and f.imprime_inventario = 1
     and coalesce(m.aplicacao_direta, 0) <> 1
     and m.situacao <> :situacao
     and exists (select 1
                   from tresk_mat.estoque s
                   join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
                  where s.codigo_material = m.codigo_material
                    and a.codigo_empresa
--#include EmpresasDoArquivo
                   )
     and ((m.tipo_material = 'P'
           and exists (select 1
                         from tresk_ven.produto p
                        where p.codigo_material = m.codigo_material
--#include ItensInventario0190
  union
  select trim(i.unid)
    from tresk_fis.inventario_efd i
   where :enviar_inventario = 'S'
     and :ultimo_processamento = 'S'
     and i.empresa = cast(:codigo_empresa as text)
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
