-- The units of the inventory's stocked materials as the system sees them; the caller names the companies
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
