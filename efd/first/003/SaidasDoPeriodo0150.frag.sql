-- The exit invoices of the listed companies in the period
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0150 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
