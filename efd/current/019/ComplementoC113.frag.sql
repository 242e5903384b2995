-- The columns and sources of a C113 branch: the notes a livestock complement's settlement settles.
               coalesce(nullif(trim(e.modelo), ''), '55'), coalesce(e.serie, ' '), coalesce(substr(e.documento, 1, 9), ' '),
               to_char(e.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then coalesce(e.chave_acesso, ' ') else ' ' end,
               'COMPLEMENTO'
          from tresk_mat.nota_entrada ne
          join tresk_pec.acerto_nota_fiscal c on c.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                             and c.tipo_nota = 'C' and c.categoria_complemento is not null
          join tresk_pec.acerto_nota_fiscal j on j.id_acerto = c.id_acerto and j.tipo_nota = 'J'
                                             and j.id_acerto_nota_fiscal <> c.id_acerto_nota_fiscal
          join tresk_fis.v_nota_entrada_icms e on e.sequencial_nota_entrada = j.sequencial_nota_entrada
