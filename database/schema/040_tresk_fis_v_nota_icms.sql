-- The fiscal document views: tresk_fis.v_nota_saida_icms (exit documents) and
-- tresk_fis.v_nota_entrada_icms (entry documents), one row per document item with the
-- document's columns repeated on every row. Every tax book, summary and declaration file
-- reads them. Both are drawn from one text of the items of either direction, so that each
-- rule below is written once. Safe to apply again.
--
-- The text is made in two forms of the same rows. The views themselves, for every reader: the
-- per-document sums and the record rule as lateral subqueries, which the planner drops when a
-- query reads none of their columns. And tresk_fis.v_nota_saida_icms_copia /
-- v_nota_entrada_icms_copia, for copying whole periods (the EFD run's snapshot): the sums as a
-- function in the FROM list, which parallel workers may run (a lateral subquery's outer
-- references keep the whole query in one process), at the price of running it for every
-- document whether read or not; the record rule folded into the row; and the document's own
-- lookups joined once per document, before its items. And v_nota_saida_icms_soma /
-- v_nota_entrada_icms_soma, for counting and summing a month's items: the copies' form with the
-- per-document sums left out (0 here).
--
-- Rules of the derived columns (the same in both views):
--   only documents of a category with livro_fiscal = 1 (the tax books) appear;
--   COD_SIT      EFD situation: '05' number voided (situacao 'I'), '04' denied ('G'),
--                '02' cancelled ('C'; '03' when booked extemporaneously), '06' complementary
--                (finalidade 2; '07' extemporaneous), '08' special regime, '01' a regular
--                document booked extemporaneously, else '00';
--   amounts      a cancelled, denied or voided document keeps its rows with every amount 0,
--                so that sums over the views (apportionment, books, CFOP summaries) count it
--                as nothing whatever their situation filter (the other rows take the amount
--                as it is, without the multiplication: the same value, at a fraction of the
--                cost over a month of items);
--   REGISTRO_EFD the EFD record of the document from its category's switches: 'C800' for
--                the CF-e SAT model 59, 'C400' (fiscal printer), 'C500', 'D500', 'D100',
--                'C100', in that order of precedence; null when none is set;
--   GERAREGISTROITEM 1 when the record declares the items: the category's item switch of
--                the record (C170 for C100, C510 for C500, D510 for D500, D110 for D100;
--                always for C400), else 0;
--   COD_PART, ID_ENTIDADE the participant entity; UF the participant's state (the
--                document's, else the entity's); UF_EMPRESA the company's;
--   SITUACAO_NFE the document's situation letter;
--   VALOR_CONTABIL the item's accounting value: total - discount + freight + insurance +
--                other expenses + ICMS ST + IPI;
--   *_TOT, *_TOTAL per document: the sums over all items of the document of FCP, DIFAL of
--                the destination state, DIFAL of the sender's state (and ICMS ST);
--   COD_OBS      the document's observation code (last six digits of its id, as record 0450
--                writes it) when it has an observation.

set local role tresk;

-- Description of an ICMS history, for the grids: a plain lookup, safe in parallel workers, so
-- that reads of the views may use them.
create or replace function tresk_fis.descricao_historico_icms(p_id_historico numeric)
  returns varchar
  language sql stable strict parallel safe security definer
  set search_path = pg_catalog, pg_temp
as $$
  select h.descricao from tresk_fis.historico_icms h where h.id_historico_icms = p_id_historico
$$;
grant execute on function tresk_fis.descricao_historico_icms(numeric) to tresk_user;

-- The EFD situation code of a document.
create or replace function tresk_fis.cod_sit_efd(p_situacao varchar, p_finalidade numeric,
                                                 p_extemporanea numeric, p_regime_especial numeric)
  returns varchar
  language sql immutable parallel safe
as $$
  select case p_situacao
           when 'I' then '05'
           when 'G' then '04'
           when 'C' then case when p_extemporanea = 1 then '03' else '02' end
           else case
                  when p_finalidade = 2 then case when p_extemporanea = 1 then '07' else '06' end
                  when p_regime_especial = 1 then '08'
                  when p_extemporanea = 1 then '01'
                  else '00'
                end
         end
$$;
grant execute on function tresk_fis.cod_sit_efd(varchar, numeric, numeric, numeric) to tresk_user;

-- An amount of a document row: as it is, 0 on a cancelled, denied or voided document (p_fator
-- 0). The amount itself, not a product, when the factor is 1: the same value, cheaper over a
-- month of items. Inlined by the planner.
create or replace function tresk_fis.valor_situacao(p_valor numeric, p_fator integer)
  returns numeric
  language sql immutable parallel safe
as $$
  select case when p_fator = 1 then p_valor else p_valor * p_fator end
$$;
grant execute on function tresk_fis.valor_situacao(numeric, integer) to tresk_user;

-- The EFD record of a document from its model and its category's switches, and whether that
-- record declares the items (the category's item switch of the record).
create or replace function tresk_fis.registro_efd(p_modelo varchar, p_c400 numeric, p_c500 numeric,
                                                  p_d500 numeric, p_d100 numeric, p_c100 numeric)
  returns varchar
  language sql immutable parallel safe
as $$
  select case
           when p_modelo = '59' then 'C800'
           when p_c400 = 1 or p_modelo = '2D' then 'C400'
           when p_c500 = 1 then 'C500'
           when p_d500 = 1 then 'D500'
           when p_d100 = 1 then 'D100'
           when p_c100 = 1 then 'C100'
         end
$$;

create or replace function tresk_fis.gera_registro_item(p_registro varchar, p_c170 numeric, p_c510 numeric,
                                                        p_d510 numeric, p_d110 numeric)
  returns numeric
  language sql immutable parallel safe
as $$
  select case p_registro
           when 'C100' then p_c170
           when 'C400' then 1
           when 'C500' then p_c510
           when 'D500' then p_d510
           when 'D100' then p_d110
           else 0
         end
$$;
grant execute on function tresk_fis.registro_efd(varchar, numeric, numeric, numeric, numeric, numeric),
  tresk_fis.gera_registro_item(varchar, numeric, numeric, numeric, numeric) to tresk_user;

do $do$
declare
  -- The sums over all items of a document that its rows repeat, for the document %s.
  totais constant text := $q$
  select sum(x.valor_combate_pobreza) as fcp,
         sum(x.valor_icms_inter_uf_destino) as difal_destino,
         sum(x.valor_icms_inter_uf_rem) as difal_remetente,
         sum(x.valor_icms_st) as icms_st
    from tresk_nfe.item_nota x
   where x.id_nota_fiscal = %s$q$;
  -- The categories of the books of one direction: %1$s the direction (tipo_documento), %2$s the
  -- table, %3$s its key, %4$s its description, %5$s the columns only entries have (or nulls).
  categorias constant text := $q$
  select %1$s as tipo_documento, c.%3$s as categoria, c.%4$s as descricao,
         c.livro_fiscal, c.operacao, c.sub_operacao, c.isenta_valor_contabil, c.registro_50,
         c.registro_51, c.registro_53, c.registro_54, c.registro_55, c.registro_56, c.registro_60,
         c.registro_61, c.registro_70, c.registro_71, c.registro_74, c.registro_75, c.registro_76,
         c.registro_77, c.registro_85, c.registro_86, c.registro_88st, c.registro_88_grf,
         c.efd_registroc100, c.efd_registroc170, c.efd_registroc400, c.efd_registroc500,
         c.efd_registroc510, c.efd_registrod100, c.efd_registrod110, c.efd_registrod500,
         c.efd_registrod510,
         %5$s
    from %2$s c
   where c.livro_fiscal = 1$q$;
  -- Every column of either view, in their order: the exit view's columns under their names, and
  -- the entry view's own beside them. %1$s is the view, %2$s the join of the per-document sums
  -- (t), %3$s that of the record (r), %4$s the categories of both directions: that of the
  -- document's direction joins it. The items (i), their operation nature (nat) and entry row
  -- (ie) join at %5$s, %6$s and %7$s, or all three at %8$s, after the document's own lookups.
  -- %9$s and %10$s: the join of the situation (s) and its condition.
  itens constant text := $q$
create or replace view %1$s as
select
  -- document
  n.id_nota_fiscal,
  coalesce(ns.sequencial_nota_saida, ne.sequencial_nota_entrada) as sequencial_nota,
  ns.sequencial_nota_saida,
  ne.sequencial_nota_entrada,
  n.codigo_empresa,
  n.tipo_documento,
  n.emitente,
  m.id_modelo_documento_efd,
  m.codigo                                           as modelo,
  n.especie,
  n.serie,
  n.numero_documento::varchar                        as documento,
  n.chave_acesso,
  n.codigo_autorizacao,
  n.data_emissao,
  coalesce(n.data_saida_entrada, n.data_emissao)     as data_saida_entrada,
  n.situacao                                         as situacao_nfe,
  s.cod_sit,
  r.registro_efd::varchar(4)                         as registro_efd,
  r.geraregistroitem,
  n.finalidade_emissao,
  n.forma_emissao,
  n.id_param_nfe_contingencia,
  n.origem,
  n.forma_pagamento,
  n.modalidade_frete,
  tresk_fis.valor_situacao(n.valor_total, s.fator) as valor_total,
  tresk_fis.valor_situacao(n.total_produtos, s.fator) as total_produtos,
  n.informacoes_adicionais_fisco                     as observacoes,
  case when n.informacoes_adicionais_fisco is not null
       then lpad(right(n.id_nota_fiscal::text, 6), 6, '0') end as cod_obs,
  n.codigo_tipo_ligacao,
  n.codigo_grupo_tensao,
  n.placa,
  n.uf_placa,
  n.quantidade_volumes,
  n.peso_bruto,
  n.peso_liquido,
  n.sequencial_pdv,
  n.consumidor_final,
  case when n.consumidor_final = 1 then 'Sim' else 'Não' end as descricao_consumidor_final,
  n.codigo_municipio_origem                          as municipio_origem_frete,
  n.codigo_municipio_destino                         as municipio_destino_frete,
  n.id_propriedade_rural,
  -- category
  n.categoria,
  cat.categoria                                      as sequencial_categoria_pedido,
  cat.descricao                                      as descricao_categoria,
  cat.livro_fiscal,
  cat.operacao,
  cat.sub_operacao                                   as sub_operacao_categoria,
  cat.isenta_valor_contabil,
  cat.codigo_ajuste_dif_aliquota,
  cat.possui_regime_especial,
  cat.nota_energia_eletrica,
  cat.nota_complemento,
  cat.observacao_livro_fiscal,
  cat.registro_50, cat.registro_51, cat.registro_53, cat.registro_54, cat.registro_55,
  cat.registro_56, cat.registro_60, cat.registro_61, cat.registro_70, cat.registro_71,
  cat.registro_74, cat.registro_75, cat.registro_76, cat.registro_77, cat.registro_85,
  cat.registro_86, cat.registro_88st, cat.registro_88_grf,
  -- participant
  n.id_entidade_dest                                 as cod_part,
  n.id_entidade_dest                                 as id_entidade,
  coalesce(n.tipo_dest, ent.tipo_entidade)           as tipo_entidade,
  coalesce(n.tipo_dest, ent.tipo_entidade)           as tipo_pessoa,
  coalesce(n.cnpj_cpf_dest, ent.cpf_cnpj)            as cpf_cnpj,
  coalesce(n.inscricao_estadual_dest, ent.rg_inscricao) as rg_inscricao,
  n.cnpj_cpf_dest,
  n.inscricao_estadual_dest,
  ent.nome,
  coalesce(n.uf_dest, cid.uf, ent.uf)                as uf,
  coalesce(n.uf_st, n.uf_dest, cid.uf, ent.uf)       as uf_st,
  n.inscricao_estadual_st,
  cid.codigo_municipio_ibge                          as codigo_municipio,
  cid.codigo_gia                                     as codigo_gia_dest,
  cli.codigo_cliente,
  ent.suframa,
  ent.data_validade_suframa,
  ent.simples_nacional,
  -- company
  e.uf                                               as uf_empresa,
  e.cgc                                              as cnpj_empresa,
  e.inscricao_estadual                               as inscricao_empresa,
  e.tipo_pessoa                                      as tipo_pessoa_empresa,
  e.cep                                              as cep_empresa,
  e.ramo_atividade,
  coalesce(e.perfil_efd, 'B')                        as ind_perfil,
  cie.codigo_gia,
  -- item
  i.id_item_nota,
  i.numero_item,
  ie.sequencial_item_entrada,
  i.codigo_produto,
  coalesce(i.codigo_material, p.codigo_material)     as codigo_material,
  mat.tipo_material,
  i.descricao,
  coalesce(i.ncm, p.codigo_ncm, mat.codigo_ncm)      as ncm,
  coalesce(i.cest, mat.codigo_cest)                  as cest,
  i.gtin,
  i.codigo_natureza_operacao                         as cfop,
  nat.tipo_natureza,
  nat.operacao_st_dief,
  coalesce(i.unidade_medida, p.codigo_unidade_medida, mat.codigo_unidade_medida) as unidade_medida,
  i.quantidade,
  tresk_fis.valor_situacao(i.valor_unitario, s.fator) as valor_unitario,
  tresk_fis.valor_situacao(i.total_item, s.fator)  as total_item,
  tresk_fis.valor_situacao(i.valor_desconto, s.fator) as valor_desconto,
  tresk_fis.valor_situacao(i.valor_frete, s.fator) as valor_frete,
  tresk_fis.valor_situacao(i.valor_seguro, s.fator) as valor_seguro,
  tresk_fis.valor_situacao(i.despesas_acessorias, s.fator) as despesas_acessorias,
  (coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0) + coalesce(i.valor_frete, 0)
   + coalesce(i.valor_seguro, 0) + coalesce(i.despesas_acessorias, 0)
   + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)) * s.fator as valor_contabil,
  coalesce(i.ind_mov, 0)                             as ind_mov,
  i.cod_cta_item,
  i.cst_icms,
  i.csosn,
  tresk_fis.valor_situacao(i.base_calculo_icms, s.fator) as base_calculo_icms,
  i.aliquota_icms,
  tresk_fis.valor_situacao(i.valor_icms, s.fator)  as valor_icms,
  i.aliquota_reducao_icms,
  tresk_fis.valor_situacao(i.valor_reducao_base_calculo, s.fator) as valor_reducao_base_calculo,
  tresk_fis.valor_situacao(i.valor_icms_isentas, s.fator) as valor_icms_isentas,
  tresk_fis.valor_situacao(i.valor_icms_outras, s.fator) as valor_icms_outras,
  tresk_fis.valor_situacao(i.valor_icms_outras, s.fator) as valor_icms_outras_gia,
  tresk_fis.valor_situacao(i.base_calculo_icms_st, s.fator) as base_calculo_icms_st,
  i.aliquota_icms_st,
  i.aliquota_reducao_icms_st,
  i.mva_icms_st,
  tresk_fis.valor_situacao(i.valor_icms_st, s.fator) as valor_icms_st,
  tresk_fis.valor_situacao(i.valor_icms_st_substituido, s.fator) as valor_icms_st_substituido,
  i.cst_ipi,
  i.codigo_enquadramento_ipi,
  tresk_fis.valor_situacao(i.base_calculo_ipi, s.fator) as base_calculo_ipi,
  i.aliquota_ipi,
  tresk_fis.valor_situacao(i.valor_ipi, s.fator)   as vlr_ipi_item,
  tresk_fis.valor_situacao(i.valor_ipi, s.fator)   as valor_ipi,
  tresk_fis.valor_situacao(i.valor_ipi_isentas, s.fator) as valor_ipi_isentas,
  tresk_fis.valor_situacao(i.valor_ipi_outras, s.fator) as valor_ipi_outras,
  tresk_fis.valor_situacao(i.valor_ipi_outras, s.fator) as valor_ipi_outras_gia,
  i.cst_pis,
  tresk_fis.valor_situacao(i.base_calculo_pis, s.fator) as base_calculo_pis,
  i.aliquota_pis,
  tresk_fis.valor_situacao(i.valor_pis, s.fator)   as valor_pis,
  i.cst_cofins,
  tresk_fis.valor_situacao(i.base_calculo_cofins, s.fator) as base_calculo_cofins,
  i.aliquota_cofins,
  tresk_fis.valor_situacao(i.valor_cofins, s.fator) as valor_cofins,
  tresk_fis.valor_situacao(i.base_calculo_icms_uf_destino, s.fator) as base_calculo_icms_uf_destino,
  i.aliquota_icms_interna_uf_destino                 as aliq_icms_interna_uf_destino,
  i.aliquota_icms_interestadual,
  i.aliquota_fcp_uf_destino,
  tresk_fis.valor_situacao(i.valor_combate_pobreza, s.fator) as valor_combate_pobreza,
  tresk_fis.valor_situacao(i.valor_icms_inter_uf_destino, s.fator) as valor_icms_inter_uf_destino,
  tresk_fis.valor_situacao(i.valor_icms_inter_uf_rem, s.fator) as valor_icms_inter_uf_rem,
  tresk_fis.valor_situacao(coalesce(t.fcp, 0), s.fator) as vlr_combate_pobreza_tot,
  tresk_fis.valor_situacao(coalesce(t.difal_destino, 0), s.fator) as vlr_icms_inter_uf_destino_tot,
  tresk_fis.valor_situacao(coalesce(t.difal_remetente, 0), s.fator) as vr_icms_inter_uf_rem_tot,
  tresk_fis.valor_situacao(coalesce(t.icms_st, 0), s.fator) as valor_icms_st_total,
  i.diferencial_aliquota_icms,
  tresk_fis.valor_situacao(i.base_calculo_icms_diferencial, s.fator) as base_calculo_icms_diferencial,
  i.aliquota_icms_diferencial,
  tresk_fis.valor_situacao(i.valor_icms_diferencial, s.fator) as valor_icms_diferencial,
  tresk_fis.valor_situacao(i.valor_icms_diferencial, s.fator) as valor_difal,
  i.cod_ajuste_difal,
  tresk_fis.valor_situacao(i.base_calculo_desoneracao_icms, s.fator) as base_calculo_desoneracao_icms,
  i.aliquota_desoneracao_icms,
  i.aliquota_desoneracao_icms                        as aliq_desoneracao_icms,
  i.aliquota_reducao_desoneracao,
  tresk_fis.valor_situacao(i.valor_desoneracao_icms, s.fator) as valor_desoneracao_icms,
  tresk_fis.valor_situacao(i.valor_desoneracao_icms, s.fator) as desoneracao_valor_icms,
  i.motivo_desoneracao_icms,
  i.cod_ajuste_icms_desonerado,
  tresk_fis.valor_situacao(i.base_credito_presumido, s.fator) as base_credito_presumido,
  i.aliquota_credito_presumido,
  tresk_fis.valor_situacao(i.valor_credito_presumido, s.fator) as valor_credito_presumido,
  i.cod_ajuste_credito_presumido,
  i.cod_ajuste_presumido_apuracao,
  i.id_historico_cred_presumido,
  tresk_fis.descricao_historico_icms(i.id_historico_cred_presumido) as descricao_hist_cred_presumido,
  coalesce(i.tributacao_monofasica, 0)               as tributacao_monofasica,
  coalesce(i.tributacao_monofasica, 0)               as registro_c100_monofasica,
  i.indice_mistura,
  tresk_fis.valor_situacao(i.vicmsmonoreten, s.fator) as vicmsmonoreten,
  tresk_fis.valor_situacao(i.valor_fundersul, s.fator) as valor_fundersul,
  coalesce(i.gera_estorno_debito_indevido, 0)        as gera_estorno_debito_indevido,
  tresk_fis.valor_situacao(i.valor_estorno_debito_indevido, s.fator) as valor_estorno_debito_indevido,
  i.importacao,
  coalesce(i.importacao, cat.importacao, 0)          as importacao_entrada,
  i.tipo_di,
  i.numero_di,
  i.numero_acdraw,
  i.conferido_icms,
  i.usuario_conferido_icms,
  i.data_conferido_icms,
  -- payment and freight indicators in the codes of the files of 2011
  case n.forma_pagamento when 0 then '0' when 1 then '1' when 2 then '9' end as ind_pgto,
  case n.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0' when 9 then '9' end as identificador_frete
from tresk_nfe.nota_fiscal n
-- Named right after the document so that the planner sums each document once, not per item.
%2$s
%5$s
join (%4$s) cat on cat.tipo_documento = n.tipo_documento and cat.categoria = n.categoria
join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = n.id_modelo_documento_efd
join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
%6$s
%9$s (
  select tresk_fis.cod_sit_efd(n.situacao, n.finalidade_emissao, n.escrituracao_extemporanea,
                               n.regime_especial) as cod_sit,
         case when n.situacao in ('C', 'G', 'I') then 0 else 1 end as fator) s%10$s
%3$s
left join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
%7$s
left join tresk_ven.entidade ent on ent.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cep on cep.cep = ent.cep
left join tresk_fin.cidade cid on cid.id_cidade = cep.codigo_cidade
left join tresk_fin.cliente cli on cli.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cepe on cepe.cep = e.cep
left join tresk_fin.cidade cie on cie.id_cidade = cepe.codigo_cidade
%8$s
left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
left join tresk_mat.material mat on mat.codigo_material = coalesce(i.codigo_material, p.codigo_material)$q$;
  -- The EFD record of a document and whether it declares the items, as one row: %1$s the
  -- model, %2$s to %6$s the category's record switches (C400, C500, D500, D100, C100), %7$s to
  -- %10$s its item switches (C170, C510, D510, D110).
  regra constant text := $q$select x.registro_efd, tresk_fis.gera_registro_item(x.registro_efd, %7$s, %8$s, %9$s, %10$s)
           as geraregistroitem
    from (select tresk_fis.registro_efd(%1$s, %2$s, %3$s, %4$s, %5$s, %6$s)::varchar(4) as registro_efd) x$q$;
  -- The record rule takes the document's model and its category's switches.
  registro constant text := 'tresk_fis.registro_efd_nota(m.codigo, cat.efd_registroc400, '
                            'cat.efd_registroc500, cat.efd_registrod500, cat.efd_registrod100, '
                            'cat.efd_registroc100, cat.efd_registroc170, cat.efd_registroc510, '
                            'cat.efd_registrod510, cat.efd_registrod110)';
  item constant text := 'join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal';
  natureza constant text := 'join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = i.codigo_natureza_operacao';
  entrada constant text := 'left join tresk_mat.item_entrada ie on ie.id_item_nota = i.id_item_nota';
  -- The entries' own columns of their category.
  proprias constant text := 'c.nota_complemento, c.codigo_ajuste_dif_aliquota, c.possui_regime_especial, '
                            'c.nota_energia_eletrica, c.observacao_livro_fiscal, c.importacao';
  categoria text;
  v record;
begin
  categoria := format(categorias, 1, 'tresk_ven.categoria_pedido', 'sequencial_categoria_pedido', 'categoria',
                      'null::numeric(1) as nota_complemento, null::varchar(10) as codigo_ajuste_dif_aliquota, '
                      'null::numeric(1) as possui_regime_especial, null::numeric(1) as nota_energia_eletrica, '
                      'null::varchar(500) as observacao_livro_fiscal, null::numeric(1) as importacao')
               || ' union all '
               || format(categorias, 0, 'tresk_mat.categoria_nota_entrada', 'sequencial_categoria_entrada',
                         'descricao', proprias);
  execute format($f$
    create or replace function tresk_fis.totais_nota_icms(p_id_nota_fiscal numeric, out fcp numeric,
                                                          out difal_destino numeric,
                                                          out difal_remetente numeric, out icms_st numeric)
      language sql stable parallel safe as $b$%s$b$;
    grant execute on function tresk_fis.totais_nota_icms(numeric) to tresk_user$f$,
    format(totais, 'p_id_nota_fiscal'));

  execute format($f$
    create or replace function tresk_fis.registro_efd_nota(p_modelo varchar, p_c400 numeric, p_c500 numeric,
                                                           p_d500 numeric, p_d100 numeric, p_c100 numeric,
                                                           p_c170 numeric, p_c510 numeric, p_d510 numeric,
                                                           p_d110 numeric, out registro_efd varchar,
                                                           out geraregistroitem numeric)
      language sql immutable parallel safe as $b$%s$b$;
    grant execute on function tresk_fis.registro_efd_nota(varchar, numeric, numeric, numeric, numeric, numeric,
                                                          numeric, numeric, numeric, numeric) to tresk_user$f$,
    format(regra, 'p_modelo', 'p_c400', 'p_c500', 'p_d500', 'p_d100', 'p_c100', 'p_c170', 'p_c510', 'p_d510',
           'p_d110'));

  -- The readers' form. The record kept apart (offset 0): the planner cannot estimate this rule
  -- on the model and category pair and, folded in, takes it for one row and drives the
  -- documents from that pair.
  execute format(itens, 'tresk_fis.v_nota_icms_item',
                 format('left join lateral (%s) t on true', format(totais, 'n.id_nota_fiscal')),
                 format('cross join lateral (select f.* from %s f offset 0) r', registro), categoria,
                 item, natureza, entrada, '', 'cross join lateral', '');
  -- The copies' form: the sums a function in the FROM list, which parallel workers may run; the
  -- record rule inline (a function call per document cost more than the rule); the document's
  -- lookups joined per document, before its items. The situation and the record are left joined
  -- (each gives one row): the planner then computes them once per document, where cross joined
  -- they were computed again for each amount of each item that names the factor.
  for v in
    select *
      from (values ('tresk_fis.v_nota_icms_item_copia',
                    'left join lateral tresk_fis.totais_nota_icms(n.id_nota_fiscal) t on true'),
                   -- The sums' form: the copies' rows without the per-document sums (0 here), for
                   -- the counts and sums over a month's items, which read none of them and so
                   -- need not pay for them.
                   ('tresk_fis.v_nota_icms_item_soma',
                    'left join lateral (select null::numeric as fcp, null::numeric as difal_destino, '
                    'null::numeric as difal_remetente, null::numeric as icms_st) t on true')) f (visao, totais)
  loop
    execute format(itens, v.visao, v.totais,
                   format('left join lateral (%s) r on true',
                          format(regra, 'm.codigo', 'cat.efd_registroc400', 'cat.efd_registroc500',
                                 'cat.efd_registrod500', 'cat.efd_registrod100', 'cat.efd_registroc100',
                                 'cat.efd_registroc170', 'cat.efd_registroc510', 'cat.efd_registrod510',
                                 'cat.efd_registrod110')),
                   categoria, '', '', '', concat_ws(E'\n', item, natureza, entrada), 'left join lateral', ' on true');
  end loop;

  -- The views: the rows of one direction with the item view's columns in its order, less the
  -- other direction's own, some under the direction's own names (nomes) or read from another
  -- column (fontes). Replaced in place, never dropped: later files may build on them.
  for v in
    select x.visao || f.sufixo as visao, 'tresk_fis.v_nota_icms_item' || f.sufixo as itens, x.tipo_documento,
           x.alheias, x.nomes, x.fontes
      from (values
        ('v_nota_saida_icms', 1,
         '{sequencial_nota_entrada, municipio_origem_frete, municipio_destino_frete, id_propriedade_rural,
           codigo_ajuste_dif_aliquota, possui_regime_especial, nota_energia_eletrica, nota_complemento,
           observacao_livro_fiscal, sequencial_item_entrada, valor_icms_outras_gia, valor_icms_st_substituido,
           valor_ipi_outras_gia, valor_difal, cod_ajuste_difal, aliq_desoneracao_icms, desoneracao_valor_icms,
           importacao_entrada}'::text[],
         '{}'::jsonb,
         '{"sequencial_nota": "sequencial_nota_saida"}'::jsonb),
        ('v_nota_entrada_icms', 0,
         '{sequencial_nota_saida, sequencial_pdv, consumidor_final, descricao_consumidor_final, suframa,
           data_validade_suframa, valor_fundersul, gera_estorno_debito_indevido,
           valor_estorno_debito_indevido, importacao}',
         '{"sequencial_categoria_pedido": "sequencial_categoria_entrada",
           "vlr_combate_pobreza_tot": "valor_combate_pobreza_total",
           "vlr_icms_inter_uf_destino_tot": "valor_icms_inter_destino_total",
           "vr_icms_inter_uf_rem_tot": "valor_icms_inter_rem_total",
           "importacao_entrada": "importacao"}',
         '{"sequencial_nota": "sequencial_nota_entrada"}')) x (visao, tipo_documento, alheias, nomes, fontes)
     cross join (values (''), ('_copia'), ('_soma')) f (sufixo)
  loop
    execute format('create or replace view tresk_fis.%I as select %s from %s v where v.tipo_documento = %s',
                   v.visao,
                   (select string_agg(format('v.%I as %I', coalesce(v.fontes ->> a.attname, a.attname),
                                             coalesce(v.nomes ->> a.attname, a.attname)),
                                      ', ' order by a.attnum)
                      from pg_attribute a
                     where a.attrelid = v.itens::regclass and a.attnum > 0 and not a.attisdropped
                       and a.attname <> all (v.alheias)),
                   v.itens, v.tipo_documento);
  end loop;
end
$do$;

grant select on tresk_fis.v_nota_saida_icms, tresk_fis.v_nota_entrada_icms, tresk_fis.v_nota_saida_icms_copia,
  tresk_fis.v_nota_entrada_icms_copia, tresk_fis.v_nota_saida_icms_soma, tresk_fis.v_nota_entrada_icms_soma
  to tresk_user;
