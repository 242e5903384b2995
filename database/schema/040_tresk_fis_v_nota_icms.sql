-- The fiscal document views: tresk_fis.v_nota_saida_icms (exit documents) and
-- tresk_fis.v_nota_entrada_icms (entry documents), one row per document item with the
-- document's columns repeated on every row. Every tax book, summary and declaration file
-- reads them. Safe to apply again.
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

-- Later files may build on the views, so they are replaced in place, never dropped.
create or replace view tresk_fis.v_nota_saida_icms as
select
  -- document
  n.id_nota_fiscal,
  ns.sequencial_nota_saida                           as sequencial_nota,
  ns.sequencial_nota_saida,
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
  r.registro_efd,
  r.geraregistroitem,
  n.finalidade_emissao,
  n.forma_emissao,
  n.id_param_nfe_contingencia,
  n.origem,
  n.forma_pagamento,
  n.modalidade_frete,
  case when s.fator = 1 then n.valor_total else n.valor_total * s.fator end                            as valor_total,
  case when s.fator = 1 then n.total_produtos else n.total_produtos * s.fator end                         as total_produtos,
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
  -- category
  n.categoria,
  cat.sequencial_categoria_pedido,
  cat.categoria                                      as descricao_categoria,
  cat.livro_fiscal,
  cat.operacao,
  cat.sub_operacao                                   as sub_operacao_categoria,
  cat.isenta_valor_contabil,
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
  case when s.fator = 1 then i.valor_unitario else i.valor_unitario * s.fator end                         as valor_unitario,
  case when s.fator = 1 then i.total_item else i.total_item * s.fator end                             as total_item,
  case when s.fator = 1 then i.valor_desconto else i.valor_desconto * s.fator end                         as valor_desconto,
  case when s.fator = 1 then i.valor_frete else i.valor_frete * s.fator end                            as valor_frete,
  case when s.fator = 1 then i.valor_seguro else i.valor_seguro * s.fator end                           as valor_seguro,
  case when s.fator = 1 then i.despesas_acessorias else i.despesas_acessorias * s.fator end                    as despesas_acessorias,
  (coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0) + coalesce(i.valor_frete, 0)
   + coalesce(i.valor_seguro, 0) + coalesce(i.despesas_acessorias, 0)
   + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)) * s.fator as valor_contabil,
  coalesce(i.ind_mov, 0)                             as ind_mov,
  i.cod_cta_item,
  i.cst_icms,
  i.csosn,
  case when s.fator = 1 then i.base_calculo_icms else i.base_calculo_icms * s.fator end                      as base_calculo_icms,
  i.aliquota_icms,
  case when s.fator = 1 then i.valor_icms else i.valor_icms * s.fator end                             as valor_icms,
  i.aliquota_reducao_icms,
  case when s.fator = 1 then i.valor_reducao_base_calculo else i.valor_reducao_base_calculo * s.fator end             as valor_reducao_base_calculo,
  case when s.fator = 1 then i.valor_icms_isentas else i.valor_icms_isentas * s.fator end                     as valor_icms_isentas,
  case when s.fator = 1 then i.valor_icms_outras else i.valor_icms_outras * s.fator end                      as valor_icms_outras,
  case when s.fator = 1 then i.base_calculo_icms_st else i.base_calculo_icms_st * s.fator end                   as base_calculo_icms_st,
  i.aliquota_icms_st,
  i.aliquota_reducao_icms_st,
  i.mva_icms_st,
  case when s.fator = 1 then i.valor_icms_st else i.valor_icms_st * s.fator end                          as valor_icms_st,
  i.cst_ipi,
  i.codigo_enquadramento_ipi,
  case when s.fator = 1 then i.base_calculo_ipi else i.base_calculo_ipi * s.fator end                       as base_calculo_ipi,
  i.aliquota_ipi,
  case when s.fator = 1 then i.valor_ipi else i.valor_ipi * s.fator end                              as vlr_ipi_item,
  case when s.fator = 1 then i.valor_ipi else i.valor_ipi * s.fator end                              as valor_ipi,
  case when s.fator = 1 then i.valor_ipi_isentas else i.valor_ipi_isentas * s.fator end                      as valor_ipi_isentas,
  case when s.fator = 1 then i.valor_ipi_outras else i.valor_ipi_outras * s.fator end                       as valor_ipi_outras,
  i.cst_pis,
  case when s.fator = 1 then i.base_calculo_pis else i.base_calculo_pis * s.fator end                       as base_calculo_pis,
  i.aliquota_pis,
  case when s.fator = 1 then i.valor_pis else i.valor_pis * s.fator end                              as valor_pis,
  i.cst_cofins,
  case when s.fator = 1 then i.base_calculo_cofins else i.base_calculo_cofins * s.fator end                    as base_calculo_cofins,
  i.aliquota_cofins,
  case when s.fator = 1 then i.valor_cofins else i.valor_cofins * s.fator end                           as valor_cofins,
  case when s.fator = 1 then i.base_calculo_icms_uf_destino else i.base_calculo_icms_uf_destino * s.fator end           as base_calculo_icms_uf_destino,
  i.aliquota_icms_interna_uf_destino                 as aliq_icms_interna_uf_destino,
  i.aliquota_icms_interestadual,
  i.aliquota_fcp_uf_destino,
  case when s.fator = 1 then i.valor_combate_pobreza else i.valor_combate_pobreza * s.fator end                  as valor_combate_pobreza,
  case when s.fator = 1 then i.valor_icms_inter_uf_destino else i.valor_icms_inter_uf_destino * s.fator end            as valor_icms_inter_uf_destino,
  case when s.fator = 1 then i.valor_icms_inter_uf_rem else i.valor_icms_inter_uf_rem * s.fator end                as valor_icms_inter_uf_rem,
  case when s.fator = 1 then coalesce(t.fcp, 0) else coalesce(t.fcp, 0) * s.fator end                       as vlr_combate_pobreza_tot,
  case when s.fator = 1 then coalesce(t.difal_destino, 0) else coalesce(t.difal_destino, 0) * s.fator end             as vlr_icms_inter_uf_destino_tot,
  case when s.fator = 1 then coalesce(t.difal_remetente, 0) else coalesce(t.difal_remetente, 0) * s.fator end           as vr_icms_inter_uf_rem_tot,
  case when s.fator = 1 then coalesce(t.icms_st, 0) else coalesce(t.icms_st, 0) * s.fator end                   as valor_icms_st_total,
  i.diferencial_aliquota_icms,
  case when s.fator = 1 then i.base_calculo_icms_diferencial else i.base_calculo_icms_diferencial * s.fator end          as base_calculo_icms_diferencial,
  i.aliquota_icms_diferencial,
  case when s.fator = 1 then i.valor_icms_diferencial else i.valor_icms_diferencial * s.fator end                 as valor_icms_diferencial,
  case when s.fator = 1 then i.base_calculo_desoneracao_icms else i.base_calculo_desoneracao_icms * s.fator end          as base_calculo_desoneracao_icms,
  i.aliquota_desoneracao_icms,
  i.aliquota_reducao_desoneracao,
  case when s.fator = 1 then i.valor_desoneracao_icms else i.valor_desoneracao_icms * s.fator end                 as valor_desoneracao_icms,
  i.motivo_desoneracao_icms,
  i.cod_ajuste_icms_desonerado,
  case when s.fator = 1 then i.base_credito_presumido else i.base_credito_presumido * s.fator end                 as base_credito_presumido,
  i.aliquota_credito_presumido,
  case when s.fator = 1 then i.valor_credito_presumido else i.valor_credito_presumido * s.fator end                as valor_credito_presumido,
  i.cod_ajuste_credito_presumido,
  i.cod_ajuste_presumido_apuracao,
  i.id_historico_cred_presumido,
  tresk_fis.descricao_historico_icms(i.id_historico_cred_presumido) as descricao_hist_cred_presumido,
  coalesce(i.tributacao_monofasica, 0)               as tributacao_monofasica,
  coalesce(i.tributacao_monofasica, 0)               as registro_c100_monofasica,
  i.indice_mistura,
  case when s.fator = 1 then i.vicmsmonoreten else i.vicmsmonoreten * s.fator end                         as vicmsmonoreten,
  case when s.fator = 1 then i.valor_fundersul else i.valor_fundersul * s.fator end                        as valor_fundersul,
  coalesce(i.gera_estorno_debito_indevido, 0)        as gera_estorno_debito_indevido,
  case when s.fator = 1 then i.valor_estorno_debito_indevido else i.valor_estorno_debito_indevido * s.fator end          as valor_estorno_debito_indevido,
  i.importacao,
  i.tipo_di,
  i.numero_di,
  i.numero_acdraw,
  i.conferido_icms,
  i.usuario_conferido_icms,
  i.data_conferido_icms,
  -- payment and freight indicators in the codes of the files of 2011
  case n.forma_pagamento when 0 then '0' when 1 then '1' when 2 then '9' end as ind_pgto,
  case n.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0' when 9 then '9' end as identificador_frete
from tresk_nfe.item_nota i
join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 1
join tresk_ven.categoria_pedido cat on cat.sequencial_categoria_pedido = n.categoria and cat.livro_fiscal = 1
join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = n.id_modelo_documento_efd
join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = i.codigo_natureza_operacao
cross join lateral (
  select tresk_fis.cod_sit_efd(n.situacao, n.finalidade_emissao, n.escrituracao_extemporanea,
                               n.regime_especial) as cod_sit,
         case when n.situacao in ('C', 'G', 'I') then 0 else 1 end as fator) s
cross join lateral (
  select x.registro_efd,
         case x.registro_efd
           when 'C100' then cat.efd_registroc170
           when 'C400' then 1
           when 'C500' then cat.efd_registroc510
           when 'D500' then cat.efd_registrod510
           when 'D100' then cat.efd_registrod110
           else 0
         end as geraregistroitem
    from (select case
                   when m.codigo = '59' then 'C800'
                   when cat.efd_registroc400 = 1 or m.codigo = '2D' then 'C400'
                   when cat.efd_registroc500 = 1 then 'C500'
                   when cat.efd_registrod500 = 1 then 'D500'
                   when cat.efd_registrod100 = 1 then 'D100'
                   when cat.efd_registroc100 = 1 then 'C100'
                 end::varchar(4) as registro_efd) x
  -- Kept apart (offset 0): the planner cannot estimate this rule on the model and category
  -- pair and, folded in, takes it for one row and drives the documents from that pair.
  offset 0) r
left join lateral (
  select sum(x.valor_combate_pobreza) as fcp,
         sum(x.valor_icms_inter_uf_destino) as difal_destino,
         sum(x.valor_icms_inter_uf_rem) as difal_remetente,
         sum(x.valor_icms_st) as icms_st
    from tresk_nfe.item_nota x
   where x.id_nota_fiscal = i.id_nota_fiscal) t on true
left join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
left join tresk_ven.entidade ent on ent.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cep on cep.cep = ent.cep
left join tresk_fin.cidade cid on cid.id_cidade = cep.codigo_cidade
left join tresk_fin.cliente cli on cli.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cepe on cepe.cep = e.cep
left join tresk_fin.cidade cie on cie.id_cidade = cepe.codigo_cidade
left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
left join tresk_mat.material mat on mat.codigo_material = coalesce(i.codigo_material, p.codigo_material);

create or replace view tresk_fis.v_nota_entrada_icms as
select
  -- document
  n.id_nota_fiscal,
  ne.sequencial_nota_entrada                         as sequencial_nota,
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
  r.registro_efd,
  r.geraregistroitem,
  n.finalidade_emissao,
  n.forma_emissao,
  n.id_param_nfe_contingencia,
  n.origem,
  n.forma_pagamento,
  n.modalidade_frete,
  case when s.fator = 1 then n.valor_total else n.valor_total * s.fator end                            as valor_total,
  case when s.fator = 1 then n.total_produtos else n.total_produtos * s.fator end                         as total_produtos,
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
  n.codigo_municipio_origem                          as municipio_origem_frete,
  n.codigo_municipio_destino                         as municipio_destino_frete,
  n.id_propriedade_rural,
  -- category
  n.categoria,
  cat.sequencial_categoria_entrada,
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
  case when s.fator = 1 then i.valor_unitario else i.valor_unitario * s.fator end                         as valor_unitario,
  case when s.fator = 1 then i.total_item else i.total_item * s.fator end                             as total_item,
  case when s.fator = 1 then i.valor_desconto else i.valor_desconto * s.fator end                         as valor_desconto,
  case when s.fator = 1 then i.valor_frete else i.valor_frete * s.fator end                            as valor_frete,
  case when s.fator = 1 then i.valor_seguro else i.valor_seguro * s.fator end                           as valor_seguro,
  case when s.fator = 1 then i.despesas_acessorias else i.despesas_acessorias * s.fator end                    as despesas_acessorias,
  (coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0) + coalesce(i.valor_frete, 0)
   + coalesce(i.valor_seguro, 0) + coalesce(i.despesas_acessorias, 0)
   + coalesce(i.valor_icms_st, 0) + coalesce(i.valor_ipi, 0)) * s.fator as valor_contabil,
  coalesce(i.ind_mov, 0)                             as ind_mov,
  i.cod_cta_item,
  i.cst_icms,
  i.csosn,
  case when s.fator = 1 then i.base_calculo_icms else i.base_calculo_icms * s.fator end                      as base_calculo_icms,
  i.aliquota_icms,
  case when s.fator = 1 then i.valor_icms else i.valor_icms * s.fator end                             as valor_icms,
  i.aliquota_reducao_icms,
  case when s.fator = 1 then i.valor_reducao_base_calculo else i.valor_reducao_base_calculo * s.fator end             as valor_reducao_base_calculo,
  case when s.fator = 1 then i.valor_icms_isentas else i.valor_icms_isentas * s.fator end                     as valor_icms_isentas,
  case when s.fator = 1 then i.valor_icms_outras else i.valor_icms_outras * s.fator end                      as valor_icms_outras,
  case when s.fator = 1 then i.valor_icms_outras else i.valor_icms_outras * s.fator end                      as valor_icms_outras_gia,
  case when s.fator = 1 then i.base_calculo_icms_st else i.base_calculo_icms_st * s.fator end                   as base_calculo_icms_st,
  i.aliquota_icms_st,
  i.aliquota_reducao_icms_st,
  i.mva_icms_st,
  case when s.fator = 1 then i.valor_icms_st else i.valor_icms_st * s.fator end                          as valor_icms_st,
  case when s.fator = 1 then i.valor_icms_st_substituido else i.valor_icms_st_substituido * s.fator end              as valor_icms_st_substituido,
  i.cst_ipi,
  i.codigo_enquadramento_ipi,
  case when s.fator = 1 then i.base_calculo_ipi else i.base_calculo_ipi * s.fator end                       as base_calculo_ipi,
  i.aliquota_ipi,
  case when s.fator = 1 then i.valor_ipi else i.valor_ipi * s.fator end                              as vlr_ipi_item,
  case when s.fator = 1 then i.valor_ipi else i.valor_ipi * s.fator end                              as valor_ipi,
  case when s.fator = 1 then i.valor_ipi_isentas else i.valor_ipi_isentas * s.fator end                      as valor_ipi_isentas,
  case when s.fator = 1 then i.valor_ipi_outras else i.valor_ipi_outras * s.fator end                       as valor_ipi_outras,
  case when s.fator = 1 then i.valor_ipi_outras else i.valor_ipi_outras * s.fator end                       as valor_ipi_outras_gia,
  i.cst_pis,
  case when s.fator = 1 then i.base_calculo_pis else i.base_calculo_pis * s.fator end                       as base_calculo_pis,
  i.aliquota_pis,
  case when s.fator = 1 then i.valor_pis else i.valor_pis * s.fator end                              as valor_pis,
  i.cst_cofins,
  case when s.fator = 1 then i.base_calculo_cofins else i.base_calculo_cofins * s.fator end                    as base_calculo_cofins,
  i.aliquota_cofins,
  case when s.fator = 1 then i.valor_cofins else i.valor_cofins * s.fator end                           as valor_cofins,
  case when s.fator = 1 then i.base_calculo_icms_uf_destino else i.base_calculo_icms_uf_destino * s.fator end           as base_calculo_icms_uf_destino,
  i.aliquota_icms_interna_uf_destino                 as aliq_icms_interna_uf_destino,
  i.aliquota_icms_interestadual,
  i.aliquota_fcp_uf_destino,
  case when s.fator = 1 then i.valor_combate_pobreza else i.valor_combate_pobreza * s.fator end                  as valor_combate_pobreza,
  case when s.fator = 1 then i.valor_icms_inter_uf_destino else i.valor_icms_inter_uf_destino * s.fator end            as valor_icms_inter_uf_destino,
  case when s.fator = 1 then i.valor_icms_inter_uf_rem else i.valor_icms_inter_uf_rem * s.fator end                as valor_icms_inter_uf_rem,
  case when s.fator = 1 then coalesce(t.fcp, 0) else coalesce(t.fcp, 0) * s.fator end                       as valor_combate_pobreza_total,
  case when s.fator = 1 then coalesce(t.difal_destino, 0) else coalesce(t.difal_destino, 0) * s.fator end             as valor_icms_inter_destino_total,
  case when s.fator = 1 then coalesce(t.difal_remetente, 0) else coalesce(t.difal_remetente, 0) * s.fator end           as valor_icms_inter_rem_total,
  case when s.fator = 1 then coalesce(t.icms_st, 0) else coalesce(t.icms_st, 0) * s.fator end                   as valor_icms_st_total,
  i.diferencial_aliquota_icms,
  case when s.fator = 1 then i.base_calculo_icms_diferencial else i.base_calculo_icms_diferencial * s.fator end          as base_calculo_icms_diferencial,
  i.aliquota_icms_diferencial,
  case when s.fator = 1 then i.valor_icms_diferencial else i.valor_icms_diferencial * s.fator end                 as valor_icms_diferencial,
  case when s.fator = 1 then i.valor_icms_diferencial else i.valor_icms_diferencial * s.fator end                 as valor_difal,
  i.cod_ajuste_difal,
  case when s.fator = 1 then i.base_calculo_desoneracao_icms else i.base_calculo_desoneracao_icms * s.fator end          as base_calculo_desoneracao_icms,
  i.aliquota_desoneracao_icms,
  i.aliquota_desoneracao_icms                        as aliq_desoneracao_icms,
  i.aliquota_reducao_desoneracao,
  case when s.fator = 1 then i.valor_desoneracao_icms else i.valor_desoneracao_icms * s.fator end                 as valor_desoneracao_icms,
  case when s.fator = 1 then i.valor_desoneracao_icms else i.valor_desoneracao_icms * s.fator end                 as desoneracao_valor_icms,
  i.motivo_desoneracao_icms,
  i.cod_ajuste_icms_desonerado,
  case when s.fator = 1 then i.base_credito_presumido else i.base_credito_presumido * s.fator end                 as base_credito_presumido,
  i.aliquota_credito_presumido,
  case when s.fator = 1 then i.valor_credito_presumido else i.valor_credito_presumido * s.fator end                as valor_credito_presumido,
  i.cod_ajuste_credito_presumido,
  i.cod_ajuste_presumido_apuracao,
  i.id_historico_cred_presumido,
  tresk_fis.descricao_historico_icms(i.id_historico_cred_presumido) as descricao_hist_cred_presumido,
  coalesce(i.tributacao_monofasica, 0)               as tributacao_monofasica,
  coalesce(i.tributacao_monofasica, 0)               as registro_c100_monofasica,
  i.indice_mistura,
  case when s.fator = 1 then i.vicmsmonoreten else i.vicmsmonoreten * s.fator end                         as vicmsmonoreten,
  coalesce(i.importacao, cat.importacao, 0)          as importacao,
  i.tipo_di,
  i.numero_di,
  i.numero_acdraw,
  i.conferido_icms,
  i.usuario_conferido_icms,
  i.data_conferido_icms,
  -- payment and freight indicators in the codes of the files of 2011
  case n.forma_pagamento when 0 then '0' when 1 then '1' when 2 then '9' end as ind_pgto,
  case n.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0' when 9 then '9' end as identificador_frete
from tresk_nfe.item_nota i
join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 0
join tresk_mat.categoria_nota_entrada cat on cat.sequencial_categoria_entrada = n.categoria and cat.livro_fiscal = 1
join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = n.id_modelo_documento_efd
join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = i.codigo_natureza_operacao
cross join lateral (
  select tresk_fis.cod_sit_efd(n.situacao, n.finalidade_emissao, n.escrituracao_extemporanea,
                               n.regime_especial) as cod_sit,
         case when n.situacao in ('C', 'G', 'I') then 0 else 1 end as fator) s
cross join lateral (
  select x.registro_efd,
         case x.registro_efd
           when 'C100' then cat.efd_registroc170
           when 'C400' then 1
           when 'C500' then cat.efd_registroc510
           when 'D500' then cat.efd_registrod510
           when 'D100' then cat.efd_registrod110
           else 0
         end as geraregistroitem
    from (select case
                   when m.codigo = '59' then 'C800'
                   when cat.efd_registroc400 = 1 or m.codigo = '2D' then 'C400'
                   when cat.efd_registroc500 = 1 then 'C500'
                   when cat.efd_registrod500 = 1 then 'D500'
                   when cat.efd_registrod100 = 1 then 'D100'
                   when cat.efd_registroc100 = 1 then 'C100'
                 end::varchar(4) as registro_efd) x
  -- Kept apart (offset 0): the planner cannot estimate this rule on the model and category
  -- pair and, folded in, takes it for one row and drives the documents from that pair.
  offset 0) r
left join lateral (
  select sum(x.valor_combate_pobreza) as fcp,
         sum(x.valor_icms_inter_uf_destino) as difal_destino,
         sum(x.valor_icms_inter_uf_rem) as difal_remetente,
         sum(x.valor_icms_st) as icms_st
    from tresk_nfe.item_nota x
   where x.id_nota_fiscal = i.id_nota_fiscal) t on true
left join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
left join tresk_mat.item_entrada ie on ie.id_item_nota = i.id_item_nota
left join tresk_ven.entidade ent on ent.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cep on cep.cep = ent.cep
left join tresk_fin.cidade cid on cid.id_cidade = cep.codigo_cidade
left join tresk_fin.cliente cli on cli.id_entidade = n.id_entidade_dest
left join tresk_fin.cep cepe on cepe.cep = e.cep
left join tresk_fin.cidade cie on cie.id_cidade = cepe.codigo_cidade
left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
left join tresk_mat.material mat on mat.codigo_material = coalesce(i.codigo_material, p.codigo_material);

grant select on tresk_fis.v_nota_saida_icms, tresk_fis.v_nota_entrada_icms to tresk_user;
