  union
--#include EstoqueInventario0190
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
