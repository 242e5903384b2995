-- Fixture of the Sintegra test, July 2027 (a month without demo documents), in Mato Grosso do Sul.
-- Companies 971 and 972 are one taxpayer (same CNPJ and registration): 971 the head office, 972
-- its branch (the period's company of the main run). 974 is another taxpayer of the same state
-- whose documents must stay out. 973 is a company of São Paulo for the GRF option.
-- SintegraTest.cpp works the expected lines out from these rows.

insert into tresk_fin.cep (cep, codigo_cidade, logradouro, bairro)
values ('79002971', 1, 'Rua Quatorze de Julho', 'Centro'),
       ('01310971', 5, 'Avenida Paulista', 'Bela Vista')
on conflict do nothing;

insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep, endereco,
       numero, identificacao_empresa, bairro, fone, fax, diretor)
values (971, 'PANTANAL ALIMENTAÇÃO LTDA', 'J', '03345123000152', '28.345.678-0', 'MS', '79002971',
        'RUA QUATORZE DE JULHO', '1500', null, 'CENTRO', '(67) 3321-4455', '(67) 3321-4456', 'JOAO DA SILVA'),
       (972, 'PANTANAL ALIMENTOS - FILIAL', 'J', '03345123000152', '28.345.678-0', 'MS', '79002971',
        'AVENIDA AFONSO PENA', '20', 'GALPAO 3', 'AMAMBAI', '6733210000', null, null),
       (973, 'PAULISTA COMERCIO DE CARNES LTDA', 'J', '61492736000119', '110042490114', 'SP', '01310971',
        'AVENIDA PAULISTA', '900', null, 'BELA VISTA', '1130000000', null, 'ANA'),
       (974, 'OUTRO CONTRIBUINTE LTDA', 'J', '45781294000174', '283999990', 'MS', '79002971',
        'RUA DOM AQUINO', '1', null, 'CENTRO', null, null, null),
       -- a registration with a letter, which record 10 cannot take as a number
       (976, 'INSCRICAO INVALIDA LTDA', 'J', '27182936000137', '28A456780', 'MS', '79002971',
        'RUA BARAO DO RIO BRANCO', '5', null, 'CENTRO', null, null, null),
       -- a branch of 971 with its own CNPJ and registration: a group of branches only
       (977, 'PANTANAL ALIMENTOS - DOURADOS', 'J', '03345123000233', '28.345.679-5', 'MS', '79002971',
        'RUA MARCELINO PIRES', '300', null, 'CENTRO', '6734210000', null, null);
insert into tresk_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, codigo_filial, descricao, coligada)
values (971, 971, 972, 2, 'Filial Amambai', 0),
       (972, 971, 977, 3, 'Filial Dourados', 0);

-- Participants.
insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, fone, e_mail)
values (9701, 'FRIGORIFICO PAULISTA SA', 'J', '07.123.456/0001-98', '110.042.490.114', 'SP', null, null),
       (9702, 'JOSE PEREIRA', 'F', '123.456.789-09', '12345 SSP/MS', 'MS', null, null),
       (9703, 'MERCADO PARANA LTDA', 'J', '09.876.543/0001-41', 'I S E N T O', 'PR', null, null),
       (9704, 'IMPORTADORA BUENOS AIRES SA', 'E', null, null, 'EX', null, null),
       (9705, 'TELECOMUNICACOES DO OESTE SA', 'J', '15.263.748/0001-54', '28.111.222-3', 'MS', null, null),
       (9706, 'ATACADO CAMPO GRANDE LTDA', 'J', '27.182.936/0001-37', '28.123.456-7', 'MS', null, null),
       (9707, 'ANTONIO BOIADEIRO', 'F', '987.654.321-00', null, 'MS', null, null),
       (9708, 'CARLOS CONTADOR', 'F', '529.982.247-25', null, 'MS', '(67) 3384-1122', 'carlos@contabil.example'),
       (9709, 'TRANSPORTES TIETE LTDA', 'J', '33.445.566/0001-86', '110.111.222.333', 'SP', null, null);
insert into tresk_mat.fornecedor (codigo_fornecedor, id_entidade) values (9701, 9701);

-- Catalogues.
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
values (2353, 'Aquisição de serviço de transporte', 'E', 'FE'),
       (1303, 'Aquisição de serviço de comunicação', 'E', 'DE')
on conflict do nothing;
insert into tresk_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
values (9701, '02023000', 'Carnes desossadas de bovino, congeladas');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm,
       id_classificacao_fiscal)
values (9701, 'CARNE BOVINA CONGELADA', 'P', 'KG', '02023000', 9701),
       (9702, 'ACEM', 'P', 'KG', '02023000', null),
       (9703, 'PICANHA', 'P', 'KG', '02013000', null),
       (9704, 'BOI GORDO', 'M', 'UN', '01022990', null);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, descricao_faturamento,
       codigo_unidade_medida)
values (9701, 'P100', 9701, 'CARNE BOVINA CONGELADA', null, 'KG'),
       (9702, 'P200', 9702, 'ACEM CONGELADO', null, 'KG'),
       (9703, 'P300', 9703, 'PICANHA', E'PICANHA\r\n  RESFRIADA', 'KG');

-- Stock of P100 at the base date and its price (records 74 and 75).
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values (9701, 971, 'Câmara fria');
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
values (9701, 9701, date '2027-06-30', 'I', 15.5, 600);
insert into tresk_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) values (9701, 9701, 'Estoque');
insert into tresk_ven.tabela_preco_item (sequencial_tabela_preco, sequencial_produto, data_vigencia, preco)
values (9701, 9701, date '2027-01-01', 42.10);
insert into tresk_ven.parametros (codigo_empresa, tabela_preco_estoque) values (971, 9701);

-- Categories: which records each document kind goes to.
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, operacao,
       registro_50, registro_51, registro_53, registro_54, registro_75, registro_88, registro_70, registro_76,
       registro_77, registro_88st, registro_88_grf)
values (971, 'Compra Sintegra', 1, 'ent', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0),
       (972, 'Frete tomado Sintegra', 1, 'ent', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
       (973, 'Compra de gado Sintegra', 1, 'ent', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0),
       (974, 'Comunicação Sintegra', 1, 'ent', 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0),
       (975, 'Compra GRF Sintegra', 1, 'ent', 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, operacao,
       registro_50, registro_51, registro_53, registro_54, registro_75, registro_88, registro_61, registro_70,
       registro_71, registro_85, registro_86)
values (971, 'Venda Sintegra', 1, 'sai', 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0),
       (972, 'Cupom fiscal Sintegra', 1, 'V', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
       (973, 'Conhecimento de transporte Sintegra', 1, 'sai', 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0),
       (974, 'Exportação Sintegra', 1, 'sai', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_modelo int, p_especie text, p_serie text,
                             p_numero numeric, p_emissao date, p_entidade numeric, p_categoria int,
                             p_entrada date default null, p_situacao text default 'A', p_total numeric default 0)
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, id_entidade_dest,
         valor_total)
  values (p_id, p_empresa, p_tipo, 1 - p_tipo, p_modelo, p_especie, p_serie, p_numero, p_emissao,
          case when p_tipo = 0 then coalesce(p_entrada, p_emissao) end, p_situacao, p_categoria, p_entidade, p_total)
$$;

create function pg_temp.item(p_nota numeric, p_id numeric, p_cfop int, p_produto text, p_material numeric,
                             p_descricao text, p_unidade text, p_quantidade numeric, p_total numeric,
                             p_base numeric default 0, p_aliquota numeric default null, p_icms numeric default 0,
                             p_isentas numeric default 0, p_outras numeric default 0, p_base_st numeric default 0,
                             p_st numeric default 0, p_cst numeric default 0, p_cst_ipi numeric default null,
                             p_ipi numeric default 0, p_frete numeric default 0, p_despesas numeric default 0,
                             p_desconto numeric default 0)
  returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         descricao, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto,
         valor_frete, despesas_acessorias, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
         valor_icms_outras, base_calculo_icms_st, valor_icms_st, cst_ipi, valor_ipi)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          p_produto, p_material, p_descricao, p_cfop, p_unidade, p_quantidade,
          round(p_total / nullif(p_quantidade, 0), 4), p_total, p_desconto, p_frete, p_despesas, p_cst, p_base,
          p_aliquota, p_icms, p_isentas, p_outras, p_base_st, p_st, p_cst_ipi, p_ipi)
$$;

-- Entries.
-- E1: from São Paulo, NF-e with a number of eight digits; an item with ST and IPI and freight,
-- one with accessory expenses.
select pg_temp.nota(970001, 971, 0, 4, 'NFE', '1', 12345678, date '2027-07-02', 9701, 971, date '2027-07-05');
select pg_temp.item(970001, 9700011, 2102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 10, 500, 500, 12, 60,
                    p_base_st => 600, p_st => 36, p_cst => 10, p_cst_ipi => 0, p_ipi => 25, p_frete => 20);
select pg_temp.item(970001, 9700012, 2102, 'P200', 9702, 'ACEM CONGELADO', 'KG', 2.5, 100, 100, 12, 12,
                    p_despesas => 5);
-- E2: the branch's purchase from a natural person of the state, paper note without series.
select pg_temp.nota(970002, 972, 0, 1, null, null, 77, date '2027-07-10', 9702, 971);
select pg_temp.item(970002, 9700021, 1102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 1, 300, p_isentas => 300,
                    p_cst => 40);
-- E3: freight taken from a São Paulo carrier (record 70, freight mode 1).
select pg_temp.nota(970003, 971, 0, 6, 'CTE', '1', 4321, date '2027-07-12', 9709, 972);
select pg_temp.item(970003, 9700031, 2353, null, null, 'FRETE', 'SV', 1, 80, 80, 12, 9.6);
-- E4: communication service (records 76 and 77), model 21, series A-1.
select pg_temp.nota(970004, 971, 0, 12, null, 'A-1', 654321, date '2027-07-18', 9705, 974);
select pg_temp.item(970004, 9700041, 1303, 'TEL01', null, 'SERVICO DE COMUNICACAO', 'SV', 1, 250, 250, 17, 42.5);
-- E5: cattle bought from a rural producer (record 88-ST).
select pg_temp.nota(970005, 971, 0, 1, null, '1', 9001, date '2027-07-14', 9707, 973);
select pg_temp.item(970005, 9700051, 1102, '2', 9704, 'BOI GORDO', 'UN', 12, 36000);
insert into tresk_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, inscricao_produtor)
values (9701, 9707, 'FAZENDA BOA VISTA', '283344556');
insert into tresk_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade, data_ordem)
values (9701, 971, 9707, date '2027-07-01');
insert into tresk_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento)
values (9701, 9701, date '2027-07-13');
insert into tresk_pec.pesagem_gado (id_pesagem_gado, id_recebimento_gado, peso) values (9701, 9701, 5400),
       (9702, 9701, 5410);
insert into tresk_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,
       id_propriedade_rural, numero_nota_fiscal_produtor, data_emissao)
values (9701, 9701, 9707, 9701, '4567', date '2027-07-13');
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, origem, id_ordem_compra_gado,
       id_propriedade_rural)
values (9705, 970005, 971, 9001, '1', 973, 9707, date '2027-07-14', date '2027-07-14', 'F', 9701, 9701);
-- Out: another taxpayer's entry, and one entered in August.
select pg_temp.nota(970006, 974, 0, 4, 'NFE', '1', 5, date '2027-07-05', 9701, 971);
select pg_temp.item(970006, 9700061, 2102, 'P100', 9701, 'CARNE', 'KG', 1, 999, 999, 12, 119.88);
select pg_temp.nota(970007, 971, 0, 4, 'NFE', '1', 6, date '2027-07-30', 9701, 971, date '2027-08-02');
select pg_temp.item(970007, 9700071, 2102, 'P100', 9701, 'CARNE', 'KG', 1, 888, 888, 12, 106.56);

-- Exits.
-- S1: to Paraná ("I S E N T O" registration), two rates; the second product's billing text has two lines
-- and an IPI situation of an item the IPI is not levied on (no record 51).
select pg_temp.nota(970101, 971, 1, 4, 'NFE', '2', 1001, date '2027-07-08', 9703, 971, p_total => 590);
select pg_temp.item(970101, 9701011, 6102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 4, 400, 390, 12, 46.8,
                    p_desconto => 10);
select pg_temp.item(970101, 9701012, 6102, 'P300', 9703, 'PICANHA', 'KG', 1, 200, 200, 7, 14, p_cst_ipi => 53);
-- S2: cancelled sale of the branch within the state: zero amounts in record 50, out of record 54.
select pg_temp.nota(970102, 972, 1, 4, 'NFE', '2', 1002, date '2027-07-09', 9706, 971, p_situacao => 'C');
select pg_temp.item(970102, 9701021, 5102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 1, 150, 150, 17, 25.5);
-- S3, S4: a fiscal-printer day (record 61), series E-1.
select pg_temp.nota(970103, 971, 1, 8, 'ECF', 'E-1', 500, date '2027-07-15', null, 972);
select pg_temp.item(970103, 9701031, 5102, 'P100', 9701, 'CARNE', 'KG', 0.5, 10, 10, 17, 1.7);
select pg_temp.nota(970104, 971, 1, 8, 'ECF', 'E-1', 501, date '2027-07-15', null, 972);
select pg_temp.item(970104, 9701041, 5102, 'P100', 9701, 'CARNE', 'KG', 1, 20, 20, 17, 3.4);
-- S5: a CT-e issued (records 70 and 71), number of seven digits, series U; it has its sales note and CT-e.
select pg_temp.nota(970105, 971, 1, 6, 'CTE', 'U', 1234567, date '2027-07-20', 9706, 973, p_total => 1000);
select pg_temp.item(970105, 9701051, 5353, null, null, 'FRETE', 'SV', 1, 1000, 1000, 12, 120);
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
       sequencial_categoria_pedido, id_entidade, data_emissao)
values (9705, 970105, 971, 1234567, 'U', 973, 9706, date '2027-07-20');
insert into tresk_fis.cte (id_cte, sequencial_nota_saida) values (9705, 9705);
-- S6: a freight document without sales note (listed in the record-71 side file).
select pg_temp.nota(970106, 971, 1, 6, 'CTE', 'U', 88, date '2027-07-21', 9706, 973, p_total => 50);
select pg_temp.item(970106, 9701061, 5353, null, null, 'FRETE', 'SV', 1, 50, 50, 12, 6);
-- S7: an export to Argentina (records 50 and 85).
select pg_temp.nota(970107, 971, 1, 4, 'NFE', '3', 2001, date '2027-07-22', 9704, 974, p_total => 5000);
select pg_temp.item(970107, 9701071, 7102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 100, 5000, p_isentas => 5000,
                    p_cst => 41);
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
       sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pedido)
values (9707, 970107, 971, 2001, '3', 974, 9704, date '2027-07-22', 9707);
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (9707, 971, 3);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, numero_sd, data_sd, numero_re,
       data_aprovacao_documento, numero_bl, data_bl, data_averbacao_sd)
values (9707, 9707, 971, '2071234567-8', date '2027-07-21', '27/0456789-001', date '2027-07-20', 'BL-MS-0099',
        date '2027-07-23', date '2027-07-26');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido) values (9707, 9707, 9707),
       (9708, 9707, 9707);
-- Out: another taxpayer's sale and one of August.
select pg_temp.nota(970108, 974, 1, 4, 'NFE', '1', 9, date '2027-07-08', 9703, 971);
select pg_temp.item(970108, 9701081, 6102, 'P100', 9701, 'CARNE', 'KG', 1, 777, 777, 12, 93.24);
select pg_temp.nota(970109, 971, 1, 4, 'NFE', '2', 1003, date '2027-08-01', 9703, 971);
select pg_temp.item(970109, 9701091, 6102, 'P100', 9701, 'CARNE', 'KG', 1, 666, 666, 12, 79.92);

-- CT-e numbers 15 and 16 of series 1 voided in the period.
insert into tresk_fis.cte_inutilizacao (id_cte_inutilizacao, codigo_empresa, serie, numero_inicial, numero_final,
       data_criacao)
values (9701, 971, '1', 15, 16, date '2027-07-25');

-- The accountant of the head office's exercise (record 88-EC).
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf, contador_crc)
values (9701, 971, date '2027-01-01', date '2027-12-31', 'CARLOS CONTADOR', '52998224725', 'MS012345');

-- São Paulo, GRF option: two purchases of company 973 under the GRF category, one of them from
-- within the state, the other from Mato Grosso do Sul with ST; a cancelled one.
insert into tresk_ven.transportadora (codigo_transportadora, nome, cgc, uf, inscricao_estadual, placa_veiculo, uf_placa)
values (9709, 'TRANSPORTES TIETE LTDA', '33.445.566/0001-86', 'SP', '110.111.222.333', 'ABC 1D23', 'SP');
insert into tresk_mat.modalidade_transporte (codigo_modalidade_transporte, descricao, utiliza_placa)
values (1, 'Rodoviário', 1)
on conflict do nothing;
select pg_temp.nota(970201, 973, 0, 4, 'NFE', '1', 3001, date '2027-07-03', 9701, 975, date '2027-07-04');
select pg_temp.item(970201, 9702011, 1102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 3, 300, 300, 12, 36,
                    p_base_st => 350, p_st => 6);
select pg_temp.item(970201, 9702012, 1102, 'P200', 9702, 'ACEM CONGELADO', 'KG', 1, 50, 50, 12, 6);
select pg_temp.nota(970202, 973, 0, 4, 'NFE', '1', 3002, date '2027-07-06', 9705, 975);
select pg_temp.item(970202, 9702021, 2102, 'P100', 9701, 'CARNE BOVINA CONGELADA', 'KG', 2, 200, 200, 12, 24,
                    p_base_st => 240, p_st => 4.8);
select pg_temp.nota(970203, 973, 0, 4, 'NFE', '1', 3003, date '2027-07-07', 9701, 975, p_situacao => 'C');
select pg_temp.item(970203, 9702031, 1102, 'P100', 9701, 'CARNE', 'KG', 1, 10, 10, 12, 1.2);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, especie, tipo_frete, codigo_transportadora,
       placa_veiculo, uf_placa)
values (9721, 970201, 973, 3001, '1', 975, 9701, date '2027-07-03', date '2027-07-04', 'NFE', 'C', 9709, 'XYZ 9K87',
        'MG'),
       (9722, 970202, 973, 3002, '1', 975, 9705, date '2027-07-06', date '2027-07-06', 'NFE', 'F', null, null, null);
insert into tresk_mat.fornecedor (codigo_fornecedor, id_entidade) values (9705, 9705);
insert into tresk_fis.produto_sefaz_grf (codigo_material, codigo_produto_grf) values (9701, '0202300001');

-- The software house of record 88-SF.
insert into tresk_fis.parametro_sintegra (id_parametro_sintegra, nome_software_house, cnpj_software_house, cpf_tecnico,
       fone_software_house, e_mail_software_house)
values (1, 'SOFTWARE FISCAL DO CERRADO LTDA', '33.445.566/0001-86', '123.456.789-09', '(67) 3025-0000',
        'suporte@cerrado.example');

-- September: a sale of 971 whose item has no fiscal operation (CFOP 0, a code kept from before
-- the catalogue checked its codes), listed in the record-54 side file.
alter table tresk_mat.natureza_operacao drop constraint natureza_operacao_codigo_natureza_operacao_check;
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
values (0, 'Sem natureza', 'S', 'DE')
on conflict do nothing;
alter table tresk_mat.natureza_operacao add constraint natureza_operacao_codigo_natureza_operacao_check
  check (codigo_natureza_operacao between 1000 and 7999) not valid;
select pg_temp.nota(970211, 971, 1, 4, 'NFE', '2', 321, date '2027-09-03', 9703, 971, p_total => 40);
select pg_temp.item(970211, 9702111, 0, 'P100', 9701, 'CARNE', 'KG', 2, 40, 40, 12, 4.8);

-- October: a sale of 971 whose item is a material without product (cattle), named by its
-- material in records 54 and 75.
select pg_temp.nota(970221, 971, 1, 4, 'NFE', '2', 401, date '2027-10-05', 9706, 971, p_total => 6000);
select pg_temp.item(970221, 9702211, 5102, null, 9704, 'BOI GORDO', 'UN', 2, 6000, 6000, 12, 720);
