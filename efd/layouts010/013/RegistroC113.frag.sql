-- Documents the document refers to: entries and exits it returns, the rural producers' notes of
-- the livestock settlement it is the entry note of, the NFC-e a manual exit stands for and, where
-- the layout lists them, the notes a settlement complement completes. The line ends before the "#FIM#" column.
select r.reg, r.ind_oper, r.ind_emit, r.cod_part, r.cod_mod, r.ser, r.sub, r.num_doc, r.dt_doc, r.chv_doce,
       '#FIM#' fim, r.descricao
  from (select 'C113' reg, cast(e.tipo_documento as text) ind_oper, cast(e.emitente as text) ind_emit,
               cast(e.cod_part as text) cod_part, coalesce(nullif(trim(e.modelo), ''), '55') cod_mod, e.serie ser,
               ' ' sub, substr(e.documento, 1, 9) num_doc, to_char(e.data_emissao, 'ddmmyyyy') dt_doc,
               case when coalesce(nullif(trim(e.modelo), ''), '55') = '55' then e.chave_acesso end chv_doce,
               'ENTRADA' descricao
--#include DevolvidasEntradaC113
         group by e.tipo_documento, e.emitente, e.cod_part, e.modelo, e.serie, e.documento, e.data_emissao, e.chave_acesso
        union all
        select 'C113', cast(s.tipo_documento as text), cast(s.emitente as text), cast(s.cod_part as text),
               coalesce(nullif(trim(s.modelo), ''), '55'), s.serie, ' ', substr(s.documento, 1, 9),
               to_char(s.data_emissao, 'ddmmyyyy'), s.chave_acesso, 'SAIDAS'
--#include DevolvidasSaidaC113
           and coalesce(trim(s.modelo), '') not in ('65', '59')
         group by s.tipo_documento, s.emitente, s.cod_part, s.modelo, s.serie, s.documento, s.data_emissao, s.chave_acesso
        union all
        select 'C113', case when nat.operacao = 'E' then '0' else '1' end,
               case when ent.cpf_cnpj = emp.cgc then '0' else '1' end,
--#include ParticipanteProdutorC113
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
--#include FiltroProdutorC113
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
--#include FiltroNfceC113
--#include ComplementosC113