-- The purchase notes of record 88-T (GRF option, São Paulo) booked in the period: n the note, f
-- its supplier, t its carrier, m the transport modality.
    from tresk_mat.nota_entrada n
    join tresk_fis.empresa em on em.codigo_empresa = n.codigo_empresa
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join tresk_ven.entidade f on f.id_entidade = n.id_entidade
    left join tresk_ven.transportadora t on t.codigo_transportadora = n.codigo_transportadora
    left join tresk_ven.entidade te on te.id_entidade = t.id_entidade
    left join tresk_mat.modalidade_transporte m
           on m.codigo_modalidade_transporte = coalesce(n.codigo_modalidade_transporte, 1)
   where n.codigo_empresa in (select codigo_empresa from grupo)
     and coalesce(n.situacao, 'A') not in ('C', 'R')
     and em.uf = 'SP'
     and c.registro_88_grf = 1 and c.livro_fiscal = 1
     and n.data_livro between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_mat.fornecedor fo where fo.id_entidade = n.id_entidade)
