        union all
        -- the outgoing documents a supply entry refers to
        select distinct cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.cod_part as text), ' '),
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), coalesce(substr(s.documento, 1, 9), ' '),
               to_char(s.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(s.modelo), ''), '55') = '55' then coalesce(s.chave_acesso, ' ') else ' ' end,
               'REFERENCIADA SAIDA'
          from tresk_mat.nota_entrada ne
          join tresk_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = d.nota_saida_relacionada
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = ns.id_nota_fiscal
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
        union all
        -- the incoming documents a supply entry refers to
        select distinct cast(e.tipo_documento as text), cast(e.emitente as text), coalesce(cast(e.cod_part as text), ' '),
               coalesce(nullif(trim(e.modelo), ''), '55'), coalesce(e.serie, ' '), coalesce(substr(e.documento, 1, 9), ' '),
               to_char(e.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then coalesce(e.chave_acesso, ' ') else ' ' end,
               'REFERENCIADA ENTRADA'
          from tresk_mat.nota_entrada ne
          join tresk_mat.nota_entrada_documentos d on d.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_mat.nota_entrada re on re.sequencial_nota_entrada = d.nota_entrada_relacionada
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = re.id_nota_fiscal
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
