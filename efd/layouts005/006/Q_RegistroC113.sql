-- The document itself, when it is a returned entry (origin DS) or a returned exit (origin DE).
select distinct r.reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, r.sub, r.num_doc, r.dt_doc
  from (select 'C113' reg, cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
               coalesce(cast(e.id_entidade as text), ' ') cod_part, coalesce(nullif(trim(e.modelo), ''), '55') cod_mod,
               coalesce(e.serie, ' ') ser, ' ' sub, coalesce(substr(e.documento, 1, 9), ' ') num_doc,
               coalesce(to_char(e.data_emissao, 'ddmmyyyy'), ' ') dt_doc
          from tresk_fis.v_nota_entrada_icms e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.origem = 'DS'
        union all
        select 'C113', cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.id_entidade as text), ' '),
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), ' ',
               coalesce(substr(s.documento, 1, 9), ' '), coalesce(to_char(s.data_emissao, 'ddmmyyyy'), ' ')
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.origem = 'DE') r
