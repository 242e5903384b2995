-- The customers of the exit freight notes of the books
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
    join tresk_ven.entidade e on e.id_entidade = s.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(s.situacao, ' ') not in ('C', 'G')
     and exists (select 1 from tresk_fin.cliente f where f.id_entidade = s.id_entidade)
     and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
