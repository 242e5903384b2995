-- The suppliers of the entry freight notes of the books
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join tresk_ven.entidade e on e.id_entidade = n.id_entidade
   where c.livro_fiscal = 1 and c.efd_registro0150 = 1 and c.efd_registrod100 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and exists (select 1 from tresk_mat.fornecedor f where f.id_entidade = n.id_entidade)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
