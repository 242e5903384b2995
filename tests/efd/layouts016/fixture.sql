-- Fixture of the layout 016 tests: March 2026 of company 3161 (Mato Grosso), which shares its
-- CNPJ with company 3162 (another state registration); company 3163 (São Paulo) has a CNPJ of
-- its own. Layouts016Test.cpp works the expected lines out from these rows.

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd, gerar_registro_c197,
                               gerar_registro_d197, cons_dif_aliquota_d197)
values (3161, 'CEREAIS DO NORTAO LTDA', 'NORTAO', 'J', '33444555000181', '131000011', 'MT',
        'AVENIDA DAS TORRES', '100', 'CENTRO', '79002070', 'A', 0, 1, 'O'),
       (3162, 'CEREAIS DO NORTAO LTDA - FILIAL', 'NORTAO FILIAL', 'J', ' 33444555000181 ', '131000029', 'MT',
        'AVENIDA DAS TORRES', '200', 'CENTRO', '79002070', 'A', 0, 1, 'I'),
       (3163, 'PAULISTA DE GRAOS LTDA', 'PAULISTA', 'J', '44555666000172', '110042490114', 'SP',
        'RUA DA CONSOLACAO', '10', 'CENTRO', '79002070', 'A', 0, 1, 'O');

-- 316001 the industrial month of 3161 with its partial period 316002; 316003 a month that is not
-- industrial; 316301 the month of 3163.
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     atividade_preponderante, efd_clas_estab_ind, valor_saida, valor_entrada,
                                     estorno_credito, saida_registro_e111, devolucao_saida_e111,
                                     devolucao_saida_credito_e110)
values (316001, 3161, 'P', 2026, 3, date '2026-03-01', date '2026-03-31', 0, 3, 1000.00, 400.00, null, 0, 0, 0),
       (316002, 3161, 'S', 2026, 3, date '2026-03-01', date '2026-03-15', 0, 3, 0, 0, 0, 0, 0, 0),
       (316003, 3161, 'P', 2026, 2, date '2026-02-01', date '2026-02-28', 1, 3, 0, 0, 0, 0, 0, 0),
       (316301, 3163, 'P', 2026, 3, date '2026-03-01', date '2026-03-31', 0, null, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.relacionamento_apuracao_icms (id_apuracao_icms_principal, id_apuracao_icms_parcial)
values (316001, 316002);

-- Adjustment lines: a declared debit entered by hand (with its additional information and two
-- documents of two items), a debit whose history is not declared, a FEEF line entered by hand
-- and an automatic credit, which E110 counts and E111 lists whatever the period's options.
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, efd_gia) values
  (31601, ' Outros débitos ', 'D', 0, 1), (31602, 'Crédito presumido', 'C', 0, 1),
  (31603, 'Débito não declarado', 'D', 0, 0), (31604, 'FEEF', 'D', 0, 1);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,
       codigo_ajuste, valor, observacao, origem, automatico) values
  (3160101, 316001, 31601, 'MT009999', 100.00, null, null, 0),
  (3160102, 316001, 31603, 'MT009998', 50.00, null, 'M', 0),
  (3160103, 316001, 31604, 'MT020001', 30.00, ' FEEF de março ', 'F', 0),
  (3160104, 316001, 31602, 'MT029999', 20.00, null, 'M', 1),
  (3163101, 316301, 31604, 'SP020001', 12.00, 'FEEF paulista', 'F', 0);
insert into tresk_fis.historico_icms_inf_adicionais (id_apuracao_icms_item, documento_arrecadacao, numero_processo,
       origem_processo, descricao, descricao_complementar)
values (3160101, 'DA2026031', '0012026', '1', 'Processo administrativo', 'Complemento do processo');
insert into tresk_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, id_entidade_emitente, modelo,
       serie, subserie, numero_documento, emissao, chave_acesso)
values (316011, 3160101, 201, (select id_modelo_documento_efd from tresk_fis.modelo_documento_efd where codigo = '55'),
        '1', '2', 7001, date '2026-03-05', '51260333444555000181550010000070011000070010'),
       (316012, 3160101, 201, (select id_modelo_documento_efd from tresk_fis.modelo_documento_efd where codigo = '01'),
        'A', '3', 7002, date '2026-03-06', null);
insert into tresk_fis.historico_icms_doc_itens (id_historico_icms_doc, codigo_material, valor_ajuste) values
  (316011, 2005, 10.5), (316011, 2006, 20), (316012, 2005, 30), (316012, 2006, 39.5);

-- IPI: the main period's row, a credit adjustment recorded in the partial period (with a tab
-- and line breaks in its text) and a debit adjustment, which E530 does not list.
insert into tresk_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) values
  (31601, 'Crédito de IPI', 'C', 0), (31602, 'Débito de IPI', 'D', 0);
insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, saldo_credor_periodo_anterior, valor_saida,
       valor_entrada, estorno_debito, estorno_credito, saldo_credor_transportar, imposto_recolher)
values (316001, 3161, 0, 100.00, 40.00, 0, 0, 0, 60.00), (316002, 3161, 0, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, codigo_ajuste, valor, observacao) values
  (316002, 31601, '001', 12.34, E'Crédito\tde IPI\r\naquisição'),
  (316001, 31602, '101', 5.00, 'Débito');

-- A transport category with the rate differential's adjustment code.
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, sub_operacao, codigo_ajuste_dif_aliquota, efd_registro0150,
       efd_registro0400, efd_registro0450, efd_registrod100, efd_registrod190)
values (3164, 'Frete com diferencial de alíquota', 1, 6, 'ent', 'fre', 'MT70000001', 1, 1, 1, 1, 1);

create function pg_temp.cte(p_id numeric, p_empresa numeric, p_categoria int, p_numero numeric, p_entrada date,
                            p_difal numeric, p_obs text)
  returns void
  language plpgsql as $$
begin
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, id_entidade_dest,
         modalidade_frete, valor_total, total_produtos)
  select p_id, p_empresa, 0, 1, m.id_modelo_documento_efd, '1', p_numero, p_entrada, p_entrada, 'A', p_categoria,
         'EN', 201, 1, 100.00, 100.00
    from tresk_fis.modelo_documento_efd m
   where m.codigo = '57';
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_natureza_operacao,
         unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms,
         diferencial_aliquota_icms, base_calculo_icms_diferencial, aliquota_icms_diferencial, valor_icms_diferencial)
  values (p_id * 10 + 1, p_id, 1, 2006, 1253, 'UN', 1, 100.00, 100.00, 0, 100.00, 7, 7.00,
          p_difal, 100.00, p_difal, p_difal);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
  values (p_id, p_id, p_empresa, p_numero, '1', p_categoria, 201, p_entrada, p_entrada);
  if p_obs is not null then
    insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
    values (p_id, p_id, p_obs);
  end if;
end
$$;

-- Entry CT-e of the month: 8101 of 3161 with the category's code; 8102 of 3162 without a code
-- (category 4); 8103 of 3162 with the code; 8104 of 3163, another CNPJ; 8105 of 3161 without a
-- code and without observation.
select pg_temp.cte(316101, 3161, 3164, 8101, date '2026-03-10', 5, E'Frete de\r\ngrãos ');
select pg_temp.cte(316102, 3162, 4, 8102, date '2026-03-11', 4, 'Frete sem código');
select pg_temp.cte(316103, 3162, 3164, 8103, date '2026-03-12', 3, 'Frete da filial');
select pg_temp.cte(316104, 3163, 3164, 8104, date '2026-03-13', 2, 'Frete de outra empresa');
select pg_temp.cte(316105, 3161, 4, 8105, date '2026-03-14', 6, null);

-- Card sales of the month: a coupon of 3162 whose order category names an intermediary with no
-- participant, a coupon of 3161 whose intermediary is participant 201 (by its CNPJ digits) and
-- a coupon of 3163 (another CNPJ) with the unknown intermediary as well.
insert into tresk_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador) values
  (3161, 'Vendas pelo aplicativo', '98.765.432/0001-98'),
  (3162, 'Vendas pelo marketplace', (select cpf_cnpj from tresk_ven.entidade where id_entidade = 201));
insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade) values (3161, 'Cartões do Norte', 202);
insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, tipo_credito_debito) values (3161, 3161, 'C');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
                             sequencial_categoria_pedido) values
  (316201, 3162, timestamp '2026-03-31 18:30', 'A', null, 3161),
  (316101, 3161, date '2026-03-20', 'A', null, 3162),
  (316301, 3163, date '2026-03-20', 'A', null, 3161);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
values (316201, 316201, null, 3161, 50.00), (316101, 316101, null, 3161, 70.25), (316301, 316301, null, 3161, 9.00);

-- Goods documents of the CNPJ group; 3162 declares the rate differential in VL_OUTROS.
update tresk_fis.empresa set gerar_registro_c197 = 1, cons_dif_aliquota_c197 = 'O' where codigo_empresa = 3162;
-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_tipo int, p_emitente int, p_modelo text, p_serie text,
                             p_numero numeric, p_emissao date, p_categoria int, p_entidade numeric,
                             p_situacao text default 'A', p_entrada date default null, p_chave text default null,
                             p_obs text default null, p_modalidade int default 9, p_empresa numeric default 3161)
  returns void
  language plpgsql as $$
declare
  v_ent tresk_ven.entidade%rowtype;
begin
  select * into v_ent from tresk_ven.entidade where id_entidade = p_entidade;
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, categoria, origem,
         id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, modalidade_frete,
         informacoes_adicionais_fisco, forma_pagamento)
  select p_id, p_empresa, p_tipo, p_emitente, m.id_modelo_documento_efd, p_serie, p_numero, p_chave, p_emissao,
         coalesce(p_entrada, p_emissao), p_situacao, p_categoria, case when p_tipo = 0 then 'EN' else 'NF' end,
         p_entidade, v_ent.tipo_entidade, v_ent.cpf_cnpj, v_ent.rg_inscricao, v_ent.uf, p_modalidade, p_obs, 1
    from tresk_fis.modelo_documento_efd m
   where m.codigo = p_modelo;
end
$$;

-- ICMS on the item's value for the taxed situations; PIS and COFINS at 1,65% and 7,6% when
-- p_pis_cofins. No ST, no IPI, no base reduction.
create function pg_temp.item(p_nota numeric, p_id numeric, p_codigo text, p_cfop int, p_qtd numeric, p_unit numeric,
                             p_cst int, p_aliq numeric, p_pis_cofins boolean default true, p_cod_cta text default null)
  returns void
  language plpgsql as $$
declare
  v_prod tresk_ven.produto%rowtype;
  v_mat  tresk_mat.material%rowtype;
  v_op   numeric := round(p_qtd * p_unit, 2);
  v_bc   numeric := 0;
begin
  if p_codigo like 'M%' then
    select * into strict v_mat from tresk_mat.material where codigo_material = substr(p_codigo, 2)::numeric;
  else
    select * into strict v_prod from tresk_ven.produto where codigo_produto = p_codigo;
    select * into strict v_mat from tresk_mat.material where codigo_material = v_prod.codigo_material;
  end if;
  if p_aliq > 0 then
    v_bc := v_op;
  end if;
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto,
         cod_cta_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_reducao_base_calculo,
         valor_icms_isentas, base_calculo_icms_st, valor_icms_st, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,
         cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          v_prod.codigo_produto, case when v_prod.codigo_produto is null then v_mat.codigo_material end, p_cfop,
          coalesce(v_prod.codigo_unidade_medida, v_mat.codigo_unidade_medida), p_qtd, p_unit, v_op, 0, p_cod_cta,
          p_cst, v_bc, p_aliq, round(v_bc * p_aliq / 100, 2), 0, 0, 0, 0,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 1.65 else 0 end, case when p_pis_cofins then round(v_op * 0.0165, 2) else 0 end,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 7.6 else 0 end, case when p_pis_cofins then round(v_op * 0.076, 2) else 0 end);
end
$$;

-- The note's totals from its items, and its sales or purchase header.
create function pg_temp.fecha(p_nota numeric, p_pdv numeric default null)
  returns void
  language plpgsql as $$
declare
  n tresk_nfe.nota_fiscal%rowtype;
begin
  update tresk_nfe.nota_fiscal f
     set total_produtos = t.produtos, base_calculo_icms = t.bc, valor_icms = t.icms, valor_pis = t.pis,
         valor_cofins = t.cofins, valor_total = t.produtos + t.frete
    from (select sum(total_item) produtos, sum(coalesce(valor_frete, 0)) frete, sum(base_calculo_icms) bc,
                 sum(valor_icms) icms, sum(valor_pis) pis, sum(valor_cofins) cofins
            from tresk_nfe.item_nota where id_nota_fiscal = p_nota) t
   where f.id_nota_fiscal = p_nota
  returning f.* into n;
  if n.tipo_documento = 1 then
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pdv)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, p_pdv);
  else
    insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
           sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, n.data_saida_entrada);
  end if;
end
$$;

-- Entry 6201 of 3162: material for use with a rate differential (category 2, code MS70000001)
-- and three book observations; entry 6202 of 3161 for resale.
select pg_temp.nota(316201, 0, 1, '55', '1', 6201, date '2026-03-04', 2, 106, p_entrada => date '2026-03-05',
                    p_chave => '52260336789053000180550010000062011316201000', p_empresa => 3162);
select pg_temp.item(316201, 3162011, 'M2006', 2102, 10, 20.00, 0, 7);
update tresk_nfe.item_nota
   set diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 200.00, aliquota_icms_diferencial = 5,
       valor_icms_diferencial = 10.00
 where id_item_nota = 3162011;
select pg_temp.fecha(316201);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) values
  (3162011, 316201, 'Compra de material de uso'),
  (3162012, 316201, 'Recolhimento da contribuição destinada ao FUNDERSUL'),
  (3162013, 316201, ' Dif. Aliquota no vr de 10,00 ');
select pg_temp.nota(316202, 0, 1, '55', '1', 6202, date '2026-03-06', 1, 106, p_entrada => date '2026-03-06',
                    p_chave => '52260336789053000180550010000062021316202000');
select pg_temp.item(316202, 3162021, '10010', 2102, 5, 10.00, 0, 7);
select pg_temp.fecha(316202);

-- CIAP assets: the silo BEM-3160 of company 3162 (same CNPJ), without instalment in March, and
-- its conveyor BEM-3161 of company 3161, aggregated to it, with its March instalment; the dryer
-- BEM-3162 of 3161 without instalment.
insert into tresk_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, data_baixa, id_categoria)
values (3160, 3162, 'BEM-3160', 'Silo metalico', null, 1),
       (3161, 3161, 'BEM-3161', 'Transportador do silo', null, 1),
       (3162, 3161, 'BEM-3162', 'Secador de graos', null, 1);
insert into tresk_fis.bem_agregado (id_bem_agregado, id_bem, id_agregado) values (3161, 3160, 3161);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_referencia)
values (3161, 3161, date '2026-03-31');

-- Stock at the end of March: 10 kg of the soybean 31650 in warehouse 3162 of company 3162,
-- bought for 80,00 (an average cost of 8,00 in company 3162, none in company 3161).
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (3165, 'Soja em grao', 'P', 'KG', 1, 17);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida)
values (3165, '31650', 3165, 'SOJA EM GRAO', 1, 'KG');
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros)
values (3162, 3162, 'Armazem da filial', 0);
insert into tresk_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data_movimento,
                                         origem, quantidade, valor)
values (3165, 3162, 3165, date '2026-03-10', 'E', 10, 80.00);

-- A producer entry of 12/02 of company 3161: 100 kg of soybean (500,00) from the farmer 31690 of
-- Rondonópolis/MT, a city without GIA code, grown on his farm near Cuiabá, whose city has one.
update tresk_fin.cidade set codigo_gia = 17001 where id_cidade = 17;
insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, cep, id_pais)
values (31690, 31690, 'Produtor da Serra Azul', 'F', '52998224725', 'MT', '78700000', 1);
insert into tresk_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, cep)
values (31690, 31690, 'Fazenda Serra Azul', '78005000');
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, id_entidade_dest,
       id_propriedade_rural, modalidade_frete, valor_total, total_produtos)
select 316901, 3161, 0, 1, m.id_modelo_documento_efd, '1', 9001, date '2026-02-12', date '2026-02-12', 'A', 1, 'FE',
       31690, 31690, 9, 500.00, 500.00
  from tresk_fis.modelo_documento_efd m
 where m.codigo = '55';
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
       codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms)
values (3169011, 316901, 1, '31650', 3165, 1102, 'KG', 100, 5.00, 500.00, 90);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
values (316901, 316901, 3161, 9001, '1', 1, 31690, date '2026-02-12', date '2026-02-12');

-- Stock of the corn 31660 at the end of March: 7 kg in the own warehouse 3162 of company 3162
-- and 3 kg in warehouse 3163 of company 3161, held by the farmer 31690.
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno, id_tipo_item_efd)
values (3166, 'Milho em grao', 'P', 'KG', 1, 17, 5);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida)
values (3166, '31660', 3166, 'MILHO EM GRAO', 1, 'KG');
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (3163, 3161, 'Armazem do produtor', 1, 31690);
insert into tresk_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data_movimento,
                                         origem, quantidade, valor)
values (3166, 3162, 3166, date '2026-03-11', 'E', 7, 35.00),
       (3167, 3163, 3166, date '2026-03-11', 'E', 3, 15.00);

-- Rural producer registrations of the farmer 31690: the farm his February entry names, and a
-- second farm that bears his own CPF (the test gives him a farmer's row with it).
update tresk_pec.propriedade_rural set inscricao_produtor = ' 13.200.456-7 ' where id_propriedade_rural = 31690;
insert into tresk_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, cep, cnpj, inscricao_produtor)
values (31691, 31690, 'Sitio do Produtor', '78700000', '529.982.247-25', '13.200.999-1');

-- The tarpaulin 3168 travels only on the CT-e 8102 of company 3162, which has an observation:
-- record D197's documents name it.
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (3168, 'Lona de cobertura', 'M', 'UN', 1, 17);
update tresk_nfe.item_nota set codigo_material = 3168 where id_item_nota = 3161021;

-- The card operator 202 has a code of its own, apart from its id.
update tresk_ven.entidade set codigo_entidade = 9202 where id_entidade = 202;

-- The FEEF line of 3163 backed by a document of the supplier 107 for the tarpaulin 3168, which
-- no document of 3163 names.
insert into tresk_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, id_entidade_emitente, modelo,
       serie, subserie, numero_documento, emissao, chave_acesso)
values (316311, 3163101, 107, (select id_modelo_documento_efd from tresk_fis.modelo_documento_efd where codigo = '01'),
        'A', '1', 7301, date '2026-03-09', null);
insert into tresk_fis.historico_icms_doc_itens (id_historico_icms_doc, codigo_material, valor_ajuste) values
  (316311, 3168, 12);

-- Entry 6301 of 12/02 of 3161: the wire 3169 (kept in KG) bought in bales (FD, 0,5 kg each by
-- its conversion), boxes (CX, 12 kg) and packs (PC, without a conversion).
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (3169, 'Arame galvanizado', 'M', 'KG', 1, 17);
insert into tresk_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)
values (3169, 'FD', 0.5), (3169, 'CX', 12);
select pg_temp.nota(316301, 0, 1, '55', '1', 6301, date '2026-02-12', 1, 106,
                    p_chave => '52260236789053000180550010000063011316301000');
select pg_temp.item(316301, 3163011, 'M3169', 1102, 4, 10.00, 0, 7);
select pg_temp.item(316301, 3163012, 'M3169', 1102, 1, 50.00, 0, 7);
select pg_temp.item(316301, 3163013, 'M3169', 1102, 2, 5.00, 0, 7);
update tresk_nfe.item_nota set unidade_medida = case id_item_nota when 3163011 then 'FD' when 3163012 then 'CX' else 'PC' end
 where id_nota_fiscal = 316301;
select pg_temp.fecha(316301);

-- Return 6401 of 02/04 of 3161 names the entries 6201 (of 3162) and 6202 (of 3161).
select pg_temp.nota(316401, 1, 0, '55', '1', 6401, date '2026-04-02', 1, 106);
insert into tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada)
values (316401, 316201), (316401, 316202);

-- Purchase 6501 of 3161, issued 27/02 and entered 02/03: 10 kg of soybean, composed into corn
-- in two ledger rows of 4 and 6 kg.
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada)
values (316501, 3161, 6501, '1', 1, 106, date '2026-02-27', date '2026-03-02', date '2026-03-02');
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
values (316501, 316501, 3165, 10);
insert into tresk_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, codigo_almoxarifado, data_saldo,
       operacao, quantidade)
values (316501, 3166, 3163, date '2026-03-02', 'E', 4), (316502, 3166, 3163, date '2026-03-02', 'E', 6);
insert into tresk_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material,
       sequencial_estoque)
values (316501, 316501, 3166, 316501), (316502, 316501, 3166, 316502);

-- The meat plant of company 14: the special cuts CORE of the cuts' group without a technical
-- sheet, with a requisition of 7 bags in the deboning of 04/03; the kidney RIM of the offal
-- group, without a sheet, 10 kg of slaughter yield on 02/03; a hindquarter of 50 kg quartered
-- in the joint schedule of 16/03.
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida, id_grupo)
values (3170, 'CORE', 1405, 'Cortes especiais', 0, 'KG', 1404),
       (3171, 'RIM', 1406, 'Rim bovino', 0, 'KG', 1405);
insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
                                  data_atendimento)
values (3170, 140103, 3170, 1402, timestamp '2026-03-05 08:00');
insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade_retirada)
values (3170, 3170, 1410, 7);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,
                                    codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao,
                                    peso, quantidade)
values (3171001, 140104, null, 3171, 1401, 1402, 'PRD', timestamp '2026-03-02 15:30', 10, 1),
       (3172001, 140108, null, 1403, 1401, 1401, 'PRD', timestamp '2026-03-16 11:30', 50, 1);
insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values (3172001, 140101, 3172001);
-- The plant's slaughter lot comes from a purchase order on its slaughter line: 4 heads.
insert into tresk_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_ordem, id_linha_producao)
values (3171, 14, date '2026-03-01', 1401);
update tresk_pec.lote_abate set id_ordem_compra_gado = 3171 where id_lote_abate = 1401;

-- The producer entry 9001 of 12/02 settles the cattle order of the farmer 31690, booked twice in
-- the settlement, with his paper note 123 of 10/02 and a single-sheet note (model 7).
insert into tresk_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade, data_ordem)
values (3169, 3161, 31690, date '2026-02-10');
insert into tresk_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, data_acerto)
values (3169, 3169, 316901, date '2026-02-12'), (3170, 3169, 316901, date '2026-02-12');
insert into tresk_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,
       id_propriedade_rural, codigo_natureza_operacao, modelo_documento_fiscal, serie, numero_nota_fiscal_produtor,
       data_emissao, valor_total)
values (3169, 3169, 31690, 31690, 1102, '4', '1', '123', date '2026-02-10', 500.00),
       (3170, 3169, 31690, 31690, 1102, '7', '1', '124', date '2026-02-10', 500.00);

-- Sale 9002 of 20/01 of 3161 to the farmer 31690 under the registration of his second farm.
select pg_temp.nota(316902, 1, 0, '55', '1', 9002, date '2026-01-20', 1, 31690);
select pg_temp.item(316902, 3169021, '31650', 5102, 10, 6.00, 0, 0, false);
update tresk_nfe.nota_fiscal set inscricao_estadual_dest = '13.200.999-1' where id_nota_fiscal = 316902;
select pg_temp.fecha(316902);

-- April 2026 of 3161: one export, shipped on 20/04 in a container of an indirect export, of the
-- product TRAS, whose code is no number.
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     atividade_preponderante, valor_saida, valor_entrada,
                                     utiliza_data_averbacao_1100, considera_nota_cancelada_1100)
values (316004, 3161, 'P', 2026, 4, date '2026-04-01', date '2026-04-30', 0, 0, 0, 0, 0);
select pg_temp.nota(316701, 1, 0, '55', '1', 6701, date '2026-04-15', 6, 201);
select pg_temp.item(316701, 3167011, 'TRAS', 7501, 500, 20.00, 41, 0, false);
select pg_temp.fecha(316701);
insert into tresk_ven.pedido (sequencial_pedido, situacao) values (31671, 'F');
update tresk_mat.nota_saida set sequencial_pedido = 31671 where sequencial_nota_saida = 316701;
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (31671, 3161, 2);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, tipo_declaracao_exp, numero_declaracao_exp,
       data_declaracao_exp, numero_bl, data_bl)
values (31671, 31671, 3161, 2, '2260031671', date '2026-04-18', 'BL-31671', date '2026-04-20');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta, codigo_fornecedor_ind)
values (31671, 31671, 31671, 1, 108);
