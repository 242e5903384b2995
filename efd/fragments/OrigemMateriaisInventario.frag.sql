    -- the stock rows of materials that the inventory counts
    from tresk_mat.estoque s
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado and a.codigo_empresa
--#include EmpresasApuradas
   where :ultimo_processamento = 'N'
     and m.tipo_material = 'M'
     and coalesce(m.aplicacao_direta, 0) <> 1
--#include SituacaoInventario
