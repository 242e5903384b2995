        union all
        select 'C113', cast(e.tipo_documento as text), cast(e.emitente as text), cast(e.cod_part as text),
               coalesce(nullif(trim(e.modelo), ''), '55'), e.serie, ' ', substr(e.documento, 1, 9),
               to_char(e.data_emissao, 'ddmmyyyy'),
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then e.chave_acesso end,
               'COMPLEMENTO'
          from tresk_mat.nota_entrada ne
          join tresk_pec.acerto_nota_fiscal c on c.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                             and c.tipo_nota = 'C' and c.categoria_complemento is not null
          join tresk_pec.acerto_nota_fiscal j on j.id_acerto = c.id_acerto and j.tipo_nota = 'J'
          join tresk_fis.v_nota_entrada_icms e on e.sequencial_nota_entrada = j.sequencial_nota_entrada
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
         group by e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.serie, e.documento, e.data_emissao, e.chave_acesso) r
