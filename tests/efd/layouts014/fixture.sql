-- Rows added to the April 2026 month of companies 81 and 82 (tests/efd/blococd/fixture.sql and
-- tests/efd/layouts/fixture.sql) so that the files of layouts 014 and 015 of period 8101 show
-- where those layouts differ from layout 019:
--   the period keeps block K in full, so that the rice 10010 sold in the month lists its
--   components: 5,5 kg of paddy rice (a product, 84020) per 5 kg pack, one bag (M8401) in the
--   pack's own unit and, through the labels sheet it names, two labels (M8403); a general line
--   and the line that names the sheet are no components;
--   the paper M2001 bought in packs has a conversion of 10 reams to the pack;
--   card receipts: a debit of 40,00 and a credit of 30,00 (a denied coupon of emission type 2)
--   through the carrier 109's operator; a denied coupon of emission type 1 and a coupon of
--   company 82 do not count;
--   voided numbers of company 81: NF-e 4601 and 4602 of series 1, NFC-e 7001 of series 2, CT-e
--   3010 of series 1; and an NF-e of company 82, which company 81's file leaves out;
--   the carrier 109 with a name of 82 characters;
--   transport documents whose book observations alone bring their items into record 0200
--   (company 81 generates D197): the CT-e 88002 received from the carrier 109 without a rate
--   difference (freight of inputs, M8405) and the CT-e 3004 issued to the consumer 304 without
--   FUNDERSUL (freight of returned packaging, M8406), both of 20/04;
--   company 83 generates C197 and receives on 24/04 an electricity bill on an NF-e of an energy
--   category without a book text (NF-e 99004 from the distributor 110, M8152) with a rate
--   difference of 8,00 and a book observation.

update tresk_fis.apuracao_icms set gera_bloco_k = 1, bloco_k_completo = 0 where id_apuracao_icms = 8101;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (8401, 'Embalagem plástica 5 kg', 'M', 'UN', 4, 17),
       (8402, 'Arroz em casca', 'P', 'KG', 4, 17),
       (8403, 'Etiqueta adesiva', 'M', 'UN', 4, 17),
       (8404, 'Filme de paletização', 'M', 'UN', 4, 17);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida)
values (8402, '84020', 8402, 'ARROZ EM CASCA', 1, 'KG');
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (8401, 1), (8402, 8402);
update tresk_ven.produto set id_ficha_tecnica = 8401, peso_liquido = 5 where codigo_produto = '10010';
insert into tresk_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, tipo, quantidade,
                                          codigo_unidade_medida, id_ficha_tecnica_componente)
values (84011, 8401, 8402, 'N', 5.5, 'KG', null),
       (84012, 8401, 8401, 'N', 1, 'PC', null),
       (84013, 8401, 8404, 'G', 0.2, 'UN', null),
       (84014, 8401, 8404, 'N', 1, 'UN', 8402),
       (84021, 8402, 8403, 'N', 2, 'UN', null);

insert into tresk_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)
values (2001, 'PC', 10);

insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade)
values (8401, 'Credenciadora da transportadora', 109);
insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, tipo_credito_debito)
values (8401, 8401, 'D'), (8402, 8401, 'C');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
       sequencial_categoria_pedido) values
  (8401, 81, date '2026-04-08', 'A', null, 8101),
  (8402, 81, date '2026-04-09', 'D', 2, 8101),
  (8403, 81, date '2026-04-10', 'D', 1, 8101),
  (8404, 82, date '2026-04-10', 'A', null, 8101);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
values (8401, 8401, null, 8401, 40.00), (8402, 8402, null, 8402, 30.00), (8403, 8403, null, 8401, 1000.00),
       (8404, 8404, null, 8401, 500.00);

insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
                                        indicador_operacao, data_criacao)
values (8401, 81, '1', 4601, 4602, null, date '2026-04-10'),
       (8402, 82, '1', 4701, 4701, null, date '2026-04-10');
insert into tresk_pdv.inutilizacao_nfce (id_inutilizacao_nfce, codigo_empresa, serie, numero_inicial, numero_final,
                                         data_criacao)
values (8401, 81, '2', 7001, 7001, date '2026-04-12');
insert into tresk_fis.cte_inutilizacao (id_cte_inutilizacao, codigo_empresa, serie, numero_inicial, numero_final,
                                        data_criacao)
values (8401, 81, '1', 3010, 3010, date '2026-04-15');

update tresk_ven.entidade set nome = 'Transportadora Serra de Maracaju Ltda - Filial de Campo Grande, Mato Grosso do Sul'
 where id_entidade = 109;

-- Two entries of 23/04 from the carrier 109 with a reduced base (CST 020): NF-e 99101, 100,00 of
-- rice with 40,00 of its base reduced and an ICMS relief of 12% on 100,00; NF-e 99102, 50,00 with
-- 30,00 reduced and no relief.
select pg_temp.nota(810391, 81, 0, 1, '55', '1', 99101, date '2026-04-23', 1, 109);
select pg_temp.item(810391, 8103911, '10010', 1102, 4, 25.00, 20, 17);
update tresk_nfe.item_nota set base_calculo_icms = 60, valor_icms = 10.20, valor_reducao_base_calculo = 40,
       base_calculo_desoneracao_icms = 100, aliquota_desoneracao_icms = 12
 where id_item_nota = 8103911;
select pg_temp.fecha(810391);
select pg_temp.nota(810392, 81, 0, 1, '55', '1', 99102, date '2026-04-23', 1, 109);
select pg_temp.item(810392, 8103921, '10010', 1102, 2, 25.00, 20, 17);
update tresk_nfe.item_nota set base_calculo_icms = 20, valor_icms = 3.40, valor_reducao_base_calculo = 30
 where id_item_nota = 8103921;
select pg_temp.fecha(810392);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (810391, 810391, 81, 99101, '1', 1, 109, date '2026-04-23'),
       (810392, 810392, 81, 99102, '1', 1, 109, date '2026-04-23');

-- CIAP assets of company 81: the cold room BEM-8100 (a main asset without instalment in April)
-- and its compressor BEM-8101, aggregated to it, with its April instalment.
insert into tresk_fis.bem (id_bem, codigo_empresa, codigo_bem, descricao, data_baixa)
values (8100, 81, 'BEM-8100', 'Camara fria', null),
       (8101, 81, 'BEM-8101', 'Compressor da camara fria', null);
insert into tresk_fis.bem_agregado (id_bem_agregado, id_bem, id_agregado) values (8101, 8100, 8101);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, data_referencia)
values (8101, 8101, date '2026-04-30');

-- The rice 10010 is booked in April with the CEST 99.999.99 ("no CEST").
update tresk_nfe.item_nota i set cest = '99.999.99'
  from tresk_nfe.nota_fiscal n
 where n.id_nota_fiscal = i.id_nota_fiscal and n.codigo_empresa in (81, 82) and i.codigo_produto = '10010'
   and n.data_emissao between date '2026-04-01' and date '2026-04-30';

-- The liver FIGA of the demo meat plant (company 14, March 2026) gets a technical sheet whose
-- heart line lists the liver's own material as its substitute: the offal consumption of the
-- liver names the heart CORA as the substitute.
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (8406, 1406);
update tresk_ven.produto set id_ficha_tecnica = 8406 where codigo_produto = 'FIGA';
insert into tresk_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, tipo, quantidade,
                                          codigo_unidade_medida, id_ficha_tecnica_componente)
values (84061, 8406, 1408, 'N', 1, 'KG', null);
insert into tresk_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values (84061, 1406);

-- Company 82 (same CNPJ and registration as 81) has rice processed by another party, closed on
-- 15/04.
insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
values (8201, 82, 'Beneficiamento por terceiros', 'B');
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
                                  producao_conjunta, id_linha_producao)
values (8201, timestamp '2026-04-10 08:00', timestamp '2026-04-15 10:00', 'P', 'B', 0, 8201);
insert into tresk_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzida)
values (8201, 8201, 8402, 100);

-- The CT-e 88002 received and the CT-e 3004 issued on 20/04, each with a book observation.
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (8405, 'Frete de insumos', 'M', 'UN', 4, 12),
       (8406, 'Frete de retorno de embalagens', 'M', 'UN', 4, 12);
select pg_temp.nota(810306, 81, 0, 1, '57', '1', 88002, date '2026-04-20', 4, 109,
                    p_chave => '50260469012386000158570010000880021000880025');
select pg_temp.item(810306, 8103061, 'M8405', 1353, 1, 300.00, 0, 12, false);
select pg_temp.fecha(810306);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (810306, 810306, 81, 88002, '1', 4, 109, date '2026-04-20');
select pg_temp.nota(810307, 81, 1, 0, '57', '1', 3004, date '2026-04-20', 82, 304, p_modalidade => 0,
                    p_chave => '50260411222333000181570010000030041000030047');
select pg_temp.item(810307, 8103071, 'M8406', 6357, 1, 200.00, 0, 12, false);
select pg_temp.fecha(810307);
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao, chave_acesso,
                           tipo_cte, id_cte_substituido, chave_acesso_referenciado, id_cidade_inicio_prestacao,
                           id_cidade_fim_prestacao)
values (810307, 810307, 81, 3004, '1', date '2026-04-20', '50260411222333000181570010000030041000030047', 0, null,
        null, 1, 19);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8140030, 810306, 'Frete de insumos da produção'),
       (8140031, 810307, 'Retorno de embalagens vazias');

-- The cuts CORT of the meat plant get their technical sheet (vacuum bags), and a joint deboning
-- order of 17/03 weighs 30 kg of forequarters DIAN into cuts and takes 30 bags: the deboning and
-- inputs consumption of CORT, which layout 015 takes without the joint order and layout 014
-- with it.
update tresk_ven.produto set id_ficha_tecnica = 1405 where codigo_produto = 'CORT';
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
                                  producao_conjunta, id_linha_producao, id_familia)
values (8407, timestamp '2026-03-17 06:00', timestamp '2026-03-17 12:00', 'P', null, 1, 1402, 1401);
insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values (8407, 8407, 1405);
insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,
                                       data_pesagem, peso)
values (8407, 8407, 1404, null, timestamp '2026-03-17 07:00', 30);
insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
                                  data_atendimento)
values (8407, 8407, 1405, 1402, timestamp '2026-03-17 07:00');
insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade_retirada)
values (8407, 8407, 1410, 30);

-- Company 83's electricity bill of 24/04 with a rate difference: its items are not itemised and
-- its category has neither a book text nor an adjustment code.
update tresk_fis.empresa set gerar_registro_c197 = 1 where codigo_empresa = 83;
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (8152, 'Energia elétrica em baixa tensão', 'M', 'KWH', 4, 17);
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, sub_operacao, nota_energia_eletrica, observacao_livro_fiscal,
       efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, efd_registro0450,
       efd_registroc100, efd_registroc170, efd_registroc190)
values (8152, 'Energia elétrica para uso e consumo', 1, 4, 'ent', 'ene', 1, null, 1, 1, 1, 1, 1, 1, 0, 1);
select pg_temp.nota(830398, 83, 0, 1, '55', '1', 99004, date '2026-04-24', 8152, 110,
                    p_chave => '50260415023497000155550010000990041000990048');
select pg_temp.item(830398, 8303981, 'M8152', 1253, 100, 0.80, 0, 17, false);
update tresk_nfe.item_nota
   set diferencial_aliquota_icms = 1, base_calculo_icms_diferencial = 80.00, aliquota_icms_diferencial = 10,
       valor_icms_diferencial = 8.00
 where id_item_nota = 8303981;
select pg_temp.fecha(830398);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (830398, 830398, 83, 99004, '1', 8152, 110, date '2026-04-24');
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8340001, 830398, 'Energia elétrica do escritório');
