-- The ICMS of a received transport note, and where the received notes are read from.
         tresk_mat.f_base_icms(n.sequencial_nota_entrada), tresk_mat.f_valor_icms(n.sequencial_nota_entrada),
         (select sum(t.base_calculo) from tresk_mat.tributacao_entrada t
           where t.sequencial_nota_entrada = n.sequencial_nota_entrada
             and t.codigo_tipo_imposto = 1 and t.codigo_tipo_tributacao <> 1),
         null, null, n.sequencial_nota_entrada
    from tresk_mat.nota_entrada n
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join (select distinct id_entidade from tresk_mat.fornecedor) fo on fo.id_entidade = n.id_entidade
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
