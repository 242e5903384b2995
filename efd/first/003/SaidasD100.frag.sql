-- The issued transport notes of the listed companies in the period, with their first freight bill.
    from tresk_mat.nota_saida s
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
    join (select distinct id_entidade from tresk_fin.cliente) cl on cl.id_entidade = s.id_entidade
    join tresk_fis.empresa e on e.codigo_empresa = s.codigo_empresa
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join lateral (select x.* from tresk_pec.frete_ctrc x
                        where x.sequencial_nota_saida_frete = s.sequencial_nota_saida
                        order by x.id_frete_ctrc limit 1) f on true
   where c.efd_registrod100 = 1 and c.livro_fiscal = 1
     and s.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and s.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
