-- The columns and sources of a C113 branch: the rural producers' notes of a settled purchase.
               case when tresk.so_cnpj(ent.cpf_cnpj) = tresk.so_cnpj(emp.cgc) then '0' else '1' end,
               coalesce(cast(doc.id_entidade_dest as text), ' '),
               case when p.modelo_documento_fiscal = '5' then '55'
                    else coalesce(lpad(nullif(trim(p.modelo_documento_fiscal), ''), 2, '0'), '04') end,
               coalesce(p.serie, ' '), coalesce(substr(p.numero_nota_fiscal_produtor, 1, 9), ' '),
               to_char(p.data_emissao, 'ddmmyyyy'),
               case when p.modelo_documento_fiscal = '5' then coalesce(p.chave_acesso, ' ') else ' ' end,
               'PRODUTOR'
          from tresk_mat.nota_entrada ne
          join tresk_nfe.nota_fiscal doc on doc.id_nota_fiscal = ne.id_nota_fiscal
          join tresk_pec.acerto a on a.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_pec.ordem_compra_gado o on o.id_ordem_compra_gado = a.id_ordem_compra_gado
          join tresk_fis.empresa emp on emp.codigo_empresa = o.codigo_empresa
          join tresk_pec.nota_fiscal_produtor p on p.id_ordem_compra_gado = a.id_ordem_compra_gado
          left join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = p.codigo_natureza_operacao
          left join tresk_ven.entidade ent on ent.id_entidade = p.id_entidade
