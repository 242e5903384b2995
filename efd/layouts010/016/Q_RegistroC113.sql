-- Documents the document refers to: entries and exits it returns (of the returning document's
-- own company), the rural producers' notes of the livestock settlement it is the entry note of
-- (under the entry's own participant, producer's single-sheet notes apart), the NFC-e a manual
-- exit stands for, and the notes a settlement complement completes. One line per written line;
-- the line ends before the "#FIM#" column.
select r.reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, r.sub, r.num_doc, r.dt_doc, r.chv_doce,
       '#FIM#' fim, r.descricao
  from (select 'C113' reg, cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
               cast(e.cod_part as text) cod_part, coalesce(nullif(trim(e.modelo), ''), '55') cod_mod, e.serie ser,
               ' ' sub, substr(e.documento, 1, 9) num_doc, to_char(e.data_emissao, 'ddmmyyyy') dt_doc,
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then e.chave_acesso end chv_doce,
               'ENTRADA' descricao
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal dv on dv.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = d.id_nota_fiscal_referenciada
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and e.codigo_empresa = dv.codigo_empresa
         group by e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.serie, e.documento, e.data_emissao, e.chave_acesso
        union all
        select 'C113', cast(s.tipo_documento as text), cast(s.emitente as text), cast(s.cod_part as text),
               coalesce(nullif(trim(s.modelo), ''), '55'), s.serie, ' ', substr(s.documento, 1, 9),
               to_char(s.data_emissao, 'ddmmyyyy'), s.chave_acesso, 'SAIDAS'
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal dv on dv.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = d.id_nota_fiscal_referenciada
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and s.codigo_empresa = dv.codigo_empresa
           and coalesce(trim(s.modelo), '') not in ('65', '59')
         group by s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.serie, s.documento, s.data_emissao, s.chave_acesso
        union all
        select 'C113', case when nat.operacao = 'E' then '0' else '1' end,
               case when ent.cpf_cnpj = emp.cgc then '0' else '1' end,
               (select cast(v.cod_part as text) from tresk_fis.v_nota_entrada_icms v
                 where v.id_nota_fiscal = :ID_NOTA_FISCAL limit 1),
               case when p.modelo_documento_fiscal = '5' then '55'
                    else coalesce(lpad(nullif(trim(p.modelo_documento_fiscal), ''), 2, '0'), '04') end,
               p.serie, ' ', substr(p.numero_nota_fiscal_produtor, 1, 9), to_char(p.data_emissao, 'ddmmyyyy'),
               case when p.modelo_documento_fiscal = '5' then p.chave_acesso end,
               'PRODUTOR'
          from tresk_mat.nota_entrada ne
          join tresk_pec.acerto a on a.sequencial_nota_entrada = ne.sequencial_nota_entrada
          join tresk_pec.ordem_compra_gado o on o.id_ordem_compra_gado = a.id_ordem_compra_gado
          join tresk_fis.empresa emp on emp.codigo_empresa = o.codigo_empresa
          join tresk_pec.nota_fiscal_produtor p on p.id_ordem_compra_gado = a.id_ordem_compra_gado
          join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = p.codigo_natureza_operacao
          join tresk_pec.propriedade_rural pr on pr.id_propriedade_rural = p.id_propriedade_rural
          join tresk_ven.entidade ent on ent.id_entidade = p.id_entidade
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(trim(p.modelo_documento_fiscal), ' ') <> '7'
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
        union all
        select 'C113', cast(r.tipo_documento as text), cast(r.emitente as text), ' ',
               coalesce(nullif(trim(m.codigo), ''), '55'), r.serie, ' ', substr(cast(r.numero_documento as text), 1, 9),
               to_char(r.data_emissao, 'ddmmyyyy'), r.chave_acesso, 'NFCE'
          from tresk_mat.nota_saida ns
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = ns.id_nota_fiscal_referencia
          join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = r.id_modelo_documento_efd
         where ns.id_nota_fiscal = :ID_NOTA_FISCAL
           and ns.origem = 'M'
           and ns.sequencial_pdv is not null
           and m.codigo = '65'
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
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
