-- Place of collection (the company's postcode) and of delivery (the order's delivery place).
select distinct 'C115' reg,
       '0' ind_carga,
       case when s.tipo_pessoa_empresa = 'J'
            then coalesce(substr(nullif(translate(s.cnpj_empresa, '.-/', ''), ''), 1, 14), ' ') else ' ' end cnpj_col,
       coalesce(substr(nullif(translate(s.inscricao_empresa, '.-/', ''), ''), 1, 14), ' ') ie,
       case when s.tipo_pessoa_empresa = 'F'
            then coalesce(substr(nullif(translate(s.cnpj_empresa, '.-/', ''), ''), 1, 11), ' ') else ' ' end cpf_col,
       coalesce(lpad(cast(cc.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_col,
       case when s.tipo_entidade = 'J' then coalesce(substr(tresk.so_numero(s.cpf_cnpj), 1, 14), ' ') else ' ' end cnpj_entg,
       case when s.tipo_entidade <> 'E' then coalesce(substr(tresk.so_numero(s.rg_inscricao), 1, 14), ' ') else ' ' end ie_entg,
       case when s.tipo_entidade = 'F' then coalesce(substr(tresk.so_numero(s.cpf_cnpj), 1, 11), ' ') else ' ' end cpf_entg,
       coalesce(lpad(cast(ce.codigo_municipio_ibge as text), 7, '0'), ' ') cod_mun_entg,
       s.tipo_entidade tipo_dest,
       s.uf,
       s.id_entidade
  from tresk_fis.v_nota_saida_icms s
  join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = s.sequencial_nota_saida
  join tresk_ven.pedido pd on pd.sequencial_pedido = ns.sequencial_pedido
  join tresk_fin.local_entrega le on le.sequencial_local_entrega = pd.sequencial_local_entrega
  left join tresk_fin.cep pc on pc.cep = s.cep_empresa
  left join tresk_fin.cidade cc on cc.id_cidade = pc.codigo_cidade
  left join tresk_fin.cep pe on pe.cep = le.cep
  left join tresk_fin.cidade ce on ce.id_cidade = pe.codigo_cidade
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and trim(s.modelo) in ('01', '1B', '04')
