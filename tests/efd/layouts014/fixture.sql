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
--   the carrier 109 with a name of 82 characters.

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
