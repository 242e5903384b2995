-- The exits of the period whose items carry ICMS ST.
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0015 = 1
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_nfe.item_nota i where i.id_nota_fiscal = n.id_nota_fiscal and i.aliquota_icms_st > 0)
