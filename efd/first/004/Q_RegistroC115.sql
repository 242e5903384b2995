-- The collection and delivery places of an exit whose order names a delivery place. The
-- collecting company is the document's own.
select /*PRG# 8819*/ 'C115' reg,
       '0' ind_carga,
       case when e.tipo_pessoa = 'J' then tresk.cnpj_do_campo(e.cgc, 'J') end cnpj_col,
       translate(e.inscricao_estadual, '.-/', '') ie_col,
       case when e.tipo_pessoa = 'F' then tresk.cnpj_do_campo(e.cgc, 'F') end cpf_col,
       trim(to_char(ce.codigo_municipio_ibge, '0000000')) cod_mun_col,
       case when n.tipo_dest = 'J' then tresk.cnpj_do_campo(n.cnpj_cpf_dest, 'J') end cnpj_entg,
       case when n.tipo_dest <> 'E' then tresk.so_numero(n.inscricao_estadual_dest) end ie_entg,
       case when n.tipo_dest = 'F' then tresk.cnpj_do_campo(n.cnpj_cpf_dest, 'F') end cpf_entg,
       trim(to_char(cl.codigo_municipio_ibge, '0000000')) cod_mun_entg
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.pedido pe on pe.sequencial_pedido = ns.sequencial_pedido and pe.sequencial_local_entrega is not null
  join tresk_fin.local_entrega le on le.sequencial_local_entrega = pe.sequencial_local_entrega
  join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
  left join tresk_fin.cep cpe on cpe.cep = e.cep
  left join tresk_fin.cidade ce on ce.id_cidade = cpe.codigo_cidade
  left join tresk_fin.cep cpl on cpl.cep = le.cep
  left join tresk_fin.cidade cl on cl.id_cidade = cpl.codigo_cidade
 where n.id_nota_fiscal = :id_nota_fiscal
   and n.tipo_documento = 1
   and c.efd_registroc115 = 1 and c.livro_fiscal = 1
