select 'C113' reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, ' ' sub, r.num_doc, r.dt_doc, r.chv_doce,
       '#FIM#' fim, r.descricao
  from (
        -- entries this document returns (or complements), of the same company
        select distinct cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
               coalesce(cast(e.cod_part as text), ' ') cod_part,
               coalesce(nullif(trim(e.modelo), ''), '55') cod_mod, coalesce(e.serie, ' ') ser,
               coalesce(substr(e.documento, 1, 9), ' ') num_doc, to_char(e.data_emissao, 'ddmmyyyy') dt_doc,
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then coalesce(e.chave_acesso, ' ') else ' ' end chv_doce,
               'ENTRADA' descricao
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = d.id_nota_fiscal_referenciada
                                      and r.codigo_empresa = n.codigo_empresa
          join tresk_fis.v_nota_entrada_icms e on e.id_nota_fiscal = r.id_nota_fiscal
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
        union all
        -- a livestock complement note: the notes its settlement settles
        select distinct cast(e.tipo_documento as text), cast(e.emitente as text), coalesce(cast(e.cod_part as text), ' '),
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
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
--#include SaidasReferidasC113
        union all
        -- the rural producers' notes of the purchase this document settles
        select distinct case when nat.operacao = 'E' then '0' else '1' end,
               case when tresk.so_numero(ent.cpf_cnpj) = tresk.so_numero(emp.cgc) then '0' else '1' end,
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
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(trim(p.modelo_documento_fiscal), ' ') <> '7'
        union all
        -- exits this document returns, of the same company
        select distinct cast(s.tipo_documento as text), cast(s.emitente as text), coalesce(cast(s.cod_part as text), ' '),
               coalesce(nullif(trim(s.modelo), ''), '55'), coalesce(s.serie, ' '), coalesce(substr(s.documento, 1, 9), ' '),
               to_char(s.data_emissao, 'ddmmyyyy'), coalesce(s.chave_acesso, ' '),
               'SAIDAS'
          from tresk_nfe.nota_fiscal_devolucao d
          join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal_devolucao
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = d.id_nota_fiscal_referenciada
                                      and r.codigo_empresa = n.codigo_empresa
          join tresk_fis.v_nota_saida_icms s on s.id_nota_fiscal = r.id_nota_fiscal
         where d.id_nota_fiscal_devolucao = :ID_NOTA_FISCAL
           and trim(s.modelo) not in ('65', '59')
        union all
        -- the NFC-e that a manual exit note was issued for at a point of sale
        select distinct cast(r.tipo_documento as text), cast(r.emitente as text), ' ',
               '65', coalesce(r.serie, ' '), substr(cast(r.numero_documento as text), 1, 9),
               to_char(r.data_emissao, 'ddmmyyyy'), coalesce(r.chave_acesso, ' '),
               'NFCE'
          from tresk_mat.nota_saida ns
          join tresk_nfe.nota_fiscal r on r.id_nota_fiscal = ns.id_nota_fiscal_referencia
          join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = r.id_modelo_documento_efd
         where ns.id_nota_fiscal = :ID_NOTA_FISCAL
           and ns.origem = 'M'
           and ns.sequencial_pdv is not null
           and m.codigo = '65'
       ) r
 order by r.descricao collate "C", to_date(r.dt_doc, 'ddmmyyyy'), r.num_doc collate "C"
