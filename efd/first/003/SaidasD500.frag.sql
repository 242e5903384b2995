-- The issued communication documents of the listed companies in the period, not for profile B.
    from tresk_nfe.nota_fiscal n
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registrod500 = 1
     and coalesce(cast(:perfil as text), ' ') <> 'B'
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
)
