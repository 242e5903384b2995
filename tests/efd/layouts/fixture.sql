-- Rows added to the April 2026 month of companies 81 and 82 (tests/efd/blococd/fixture.sql) so
-- that the files of layouts 019, 018 and 017 of period 8101 differ where the layouts do:
--   the CT-e 3001 (type 3, substituting 3002) ends its service in a city abroad without a code;
--   the electricity bill 2604001 bought by company 82 has connection type 0 (voltage group 08);
--   an ST apportionment of São Paulo with 25,00 paid outside the apportionment;
--   bank receipts of company 81, which declares only manual movements in record 1601: a manual
--   credit of 300,00 and a receivables credit of 150,00 without title receipts.

insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, codigo_gia, id_pais)
values (8120, 'Buenos Aires', 'EX', null, null, 2);
update tresk_fis.cte set id_cidade_fim_prestacao = 8120 where id_cte = 810301;

update tresk_nfe.nota_fiscal set codigo_tipo_ligacao = 0 where id_nota_fiscal = 820101;

insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, valor_entrada,
       valor_devolucao_icms_st, valor_icms_extra_apuracao_st, saldo_credor_periodo_anterior, total_debito,
       outro_debito, total_credito, outro_credito, estorno_credito, estorno_debito, saldo_devedor, deducao,
       imposto_recolher, saldo_credor_transportar, data_vencimento_recolher)
values (810101, 8101, 'SP', 200.00, 0, 0, 25.00, 0, 200.00, 0, 0, 0, 0, 0, 200.00, 0, 200.00, 0, date '2026-05-09');

update tresk_fis.empresa
   set gerar_registro_1601 = 1, mov_manuais_1601 = 1, mov_receber_1601 = 0, mov_contra_partida_1601 = 0,
       mov_extrato_1601 = 0
 where codigo_empresa = 81;
insert into tresk_fin.agencia (sequencial_agencia, codigo_agencia, nome, cnpj) values
  (8101, '0017', 'AGENCIA AFONSO PENA', '00.360.305/0001-04');
insert into tresk_fin.conta_corrente (id_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta) values
  (8101, 8101, 81, '55012-3');
insert into tresk_fin.especie_movimento (especie_movimento, descricao, tipo) values (8101, 'Crédito', 'C');
insert into tresk_fis.empresa_historico_bancario_efd (codigo_empresa, codigo_historico) values (81, 10);
insert into tresk_fin.movimento_bancario (id_movimento_bancario, codigo_empresa, id_conta_corrente, especie_movimento,
       codigo_historico, data_movimento, origem, valor) values
  (8101, 81, 8101, 8101, 10, date '2026-04-10', 'B', 300.00),
  (8102, 81, 8101, 8101, 10, date '2026-04-13', 'R', 150.00);

-- A supply entry of company 81 without observation of its own that refers to the sale 77001 of
-- company 82 and to the CT-e 88001 that company 81 received: NF-e 99001 of 16/04 from the
-- carrier 109.
select pg_temp.nota(810399, 81, 0, 1, '55', '1', 99001, date '2026-04-16', 1, 109,
                    p_chave => '50260469012386000158550010000990011000990019');
select pg_temp.item(810399, 8103991, '10010', 1102, 10, 25.00, 0, 17);
select pg_temp.fecha(810399);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (810399, 810399, 81, 99001, '1', 1, 109, date '2026-04-16'),
       (810304, 810304, 81, 88001, '1', 4, 109, date '2026-04-14');
insert into tresk_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,
       nota_saida_relacionada, nota_entrada_relacionada)
values (810001, 810399, 820390, null), (810002, 810399, null, 810304);
-- Its book observations: an ordinary one first, then the one of a CAT 66 adjustment of the
-- apportionment.
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8140010, 810399, 'Mercadoria para revenda conforme pedido 5521'),
       (8140011, 810399, 'Portaria CAT 66/2018: ajuste do crédito da entrada');
insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste,
                                          cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms,
                                          outros_valores, id_apuracao_icms)
values (8140010, 810399, 8140011, 'PC', 'SP10090719', 'Crédito da entrada conforme Portaria CAT 66', 250.00, 17,
        42.50, 0, 8101);

-- The demo meat-packing plant (company 14, March 2026, one K230 document a month): a second
-- deboning leftover of 5 kg of CORT, weighed on 11/03 by the order 140105 programmed on 10/03.
update tresk_fis.apuracao_icms set tipo_doc_bloco_k = 0 where id_apuracao_icms = 1401;
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,
                                    codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao,
                                    peso, quantidade)
values (1401052, 140105, 140105, 1405, 1401, 1403, 'PRD', timestamp '2026-03-11 15:30', 5, 1);
insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,
                                       data_pesagem, peso)
values (1401053, 140105, 1405, 1401052, timestamp '2026-03-11 15:30', 5);

-- Periods of company 81 around the dates where the layout code changes.
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final)
values (8190, 81, 'P', 2023, 12, date '2023-12-31', date '2023-12-31'),
       (8191, 81, 'P', 2024, 1, date '2024-01-01', date '2024-01-01'),
       (8192, 81, 'P', 2024, 12, date '2024-12-31', date '2024-12-31'),
       (8193, 81, 'P', 2025, 1, date '2025-01-01', date '2025-01-01');

-- Card receipts of company 81 in April: two NFC-e paid by card through an operator without an
-- entity, one with the payment form of the carrier 109's CNPJ and one with that of 204's.
insert into tresk_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador) values
  (8101, 'Vendas no balcão', null);
insert into tresk_pdv.forma_pagamento (id_forma_pagamento, descricao, cnpj_pagamento) values
  (8101, 'Cartão pela credenciadora da transportadora', '69.012.386/0001-58'),
  (8102, 'Cartão pela credenciadora do empório', '60.578.942/0001-83');
insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade) values (8101, 'Sem cadastro', null);
insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, tipo_credito_debito) values (8101, 8101, 'C');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
       sequencial_categoria_pedido) values
  (8101, 81, date '2026-04-06', 'A', null, 8101),
  (8102, 81, date '2026-04-07', 'A', null, 8101);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
values (8101, 8101, 8101, 8101, 100.00), (8102, 8102, 8102, 8101, 50.00);

-- An NFC-e of company 83 in April paid through an integrated payment form whose CNPJ belongs to
-- no entity.
insert into tresk_pdv.forma_pagamento (id_forma_pagamento, descricao, cnpj_pagamento, pagamento_integrado_automacao)
values (8301, 'Carteira integrada ao caixa', '45.997.418/0001-53', 1);
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
       sequencial_categoria_pedido) values (8301, 83, date '2026-04-09', 'A', null, 8101);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
values (8301, 8301, 8301, null, 35.00);

-- A sale of diesel under single-phase taxation by company 81 (NF-e 4501 of 17/04, CST 002):
-- 100 litres at 5,00, ICMS 60,00 with 15,00 withheld earlier.
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (8801, 'Óleo diesel S10', 'P', 'LT', 4, 12);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida)
values (8801, '80881', 8801, 'OLEO DIESEL S10', 1, 'LT');
select pg_temp.nota(810398, 81, 1, 0, '55', '1', 4501, date '2026-04-17', 1, 201,
                    p_chave => '50260411222333000181550010000045011000045010');
select pg_temp.item(810398, 8103981, '80881', 5102, 100, 5.00, 2, 12);
update tresk_nfe.item_nota
   set tributacao_monofasica = 1, base_calculo_icms = 500.00, valor_icms = 60.00, vicmsmonoreten = 15.00
 where id_item_nota = 8103981;
select pg_temp.fecha(810398);

-- The accountant's entity of company 81 (CPF 529.982.247-25), registered with the CPF padded
-- to fourteen digits: its digits read as a number are the CPF, but they are longer than eleven.
insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf, cep, id_pais, e_mail)
values (8150, 'José da Silva', 'F', '000.529.982.247-25', 'MS', '79002070', 1, 'jose@contabilsilva.com.br');

-- Medium-voltage electricity bought by company 81 on an NF-e of an energy category with a book
-- text (NF-e 99002 of 21/04 from the distributor 110, 2 MWh at 500,00, items not itemised): its
-- unit MWH and its item M8151 appear nowhere else in the month.
insert into tresk_mat.unidade_medida (codigo_unidade_medida, descricao) values ('MWH', 'Megawatt-hora');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno)
values (8151, 'Energia elétrica em média tensão', 'M', 'MWH', 4, 17);
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, sub_operacao, nota_energia_eletrica, observacao_livro_fiscal,
       efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, efd_registro0450,
       efd_registroc100, efd_registroc170, efd_registroc190)
values (8150, 'Energia elétrica para industrialização', 1, 4, 'ent', 'ene', 1,
        'Crédito de ICMS da energia elétrica consumida na industrialização', 1, 1, 1, 1, 1, 1, 0, 1);
select pg_temp.nota(810397, 81, 0, 1, '55', '1', 99002, date '2026-04-21', 8150, 110,
                    p_chave => '50260402113344000155550010000990021000990027');
select pg_temp.item(810397, 8103971, 'M8151', 1253, 2, 500.00, 0, 17, false);
select pg_temp.fecha(810397);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8140020, 810397, 'Energia elétrica consumida na industrialização');

-- Paper bought by company 81 in packs (NF-e 99003 of 22/04 from the carrier 109): the material
-- 2001 is stocked in reams, has no product and no conversion to packs.
select pg_temp.nota(810396, 81, 0, 1, '55', '1', 99003, date '2026-04-22', 1, 109,
                    p_chave => '50260469012386000158550010000990031000990032');
select pg_temp.item(810396, 8103961, 'M2001', 1102, 4, 12.50, 0, 17);
update tresk_nfe.item_nota set unidade_medida = 'PC' where id_item_nota = 8103961;
select pg_temp.fecha(810396);

-- An NFC-e of company 81 (5001 of 23/04, two packs of rice at 25,00) under a sales category
-- whose documents are itemised.
select pg_temp.nota(810395, 81, 1, 0, '65', '1', 5001, date '2026-04-23', 1,
                    p_chave => '50260411222333000181650010000050011000050017');
select pg_temp.item(810395, 8103951, '10010', 5102, 2, 25.00, 0, 17);
select pg_temp.fecha(810395);
