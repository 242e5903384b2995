-- The columns and sources of a C113 branch: the incoming documents a supply entry refers to.
               coalesce(cast(e.cod_part as text), ' '),
               coalesce(nullif(trim(e.modelo), ''), '55'), coalesce(e.serie, ' '), coalesce(substr(e.documento, 1, 9), ' '),
               to_char(e.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then coalesce(e.chave_acesso, ' ') else ' ' end,
               'REFERENCIADA ENTRADA'
          from tresk_mat.nota_entrada ne
          join tresk_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_mat.nota_entrada re on re.sequencial_nota_entrada = d.nota_entrada_relacionada
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = re.id_nota_fiscal
