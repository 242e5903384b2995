    -- the stock rows of the group's warehouses that the inventory counts
    from tresk_mat.estoque s
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
   where :ultimo_processamento = 'N'
     and a.codigo_empresa in (select codigo_empresa from grupo)
     and f.imprime_inventario = 1
     and coalesce(m.aplicacao_direta, 0) <> 1
     -- a material without a status is not an inactive one
     and coalesce(m.situacao, 'A') <> :situacao
     and (m.tipo_material = 'M' or (m.tipo_material = 'P' and p.sequencial_produto is not null))
),
