-- The columns and sources of a C113 branch: the outgoing documents a supply entry refers to.
               coalesce(cast(s.cod_part as text), ' '),
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), coalesce(substr(s.documento, 1, 9), ' '),
               to_char(s.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(s.modelo), ''), '55') = '55' then coalesce(s.chave_acesso, ' ') else ' ' end,
               'REFERENCIADA SAIDA'
          from tresk_mat.nota_entrada ne
          join tresk_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = d.nota_saida_relacionada
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = ns.id_nota_fiscal
