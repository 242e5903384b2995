-- Fixture of the GIA test, May 2027 (a month without demo documents).
-- 971 a São Paulo company (Nova GIA); 972 a São Paulo company with a producer in a city without
-- GIA code; 973 a Mato Grosso do Sul company; 974 a Mato Grosso company; 975 shares 971's CNPJ and
-- registration (the 02.10 company group); 976 a São Paulo company the user may not work with.
-- GiaTest.cpp works the expected lines out from these rows.

insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, codigo_gia, id_pais)
values (971, 'São Paulo', 'SP', 3550308, 1004, 1),
       (972, 'Campinas', 'SP', 3509502, 2435, 1),
       (973, 'Manaus', 'AM', 1302603, null, 1),
       (974, 'Curitiba', 'PR', 4106902, null, 1),
       (975, 'Sorocaba', 'SP', 3552205, null, 1),
       (976, 'Campo Grande', 'MS', 5002704, null, 1),
       (977, 'Cuiabá', 'MT', 5103403, 90, 1),
       (978, 'Goiânia', 'GO', 5208707, null, 1);
insert into tresk_fin.cep (cep, codigo_cidade, logradouro, bairro)
values ('01001970', 971, 'Praça da Sé', 'Sé'), ('13010970', 972, null, null), ('69005970', 973, null, null),
       ('80010970', 974, null, null), ('18010970', 975, null, null), ('79002970', 976, null, null),
       ('78005970', 977, null, null), ('74003970', 978, null, null);

insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
       codigo_domicilio_tributario)
values (9711, 'CLIENTE PAULISTA LTDA', 'J', '11.222.333/0001-81', '111.222.333.444', 'SP', '01001970', null),
       (9712, 'CLIENTE PARANAENSE LTDA', 'J', '22.333.444/0001-05', '1234567890', 'PR', '80010970', null),
       (9713, 'DISTRIBUIDORA MANAUARA LTDA', 'J', '04.252.011/0001-10', '041234567', 'AM', '69005970', 255),
       (9714, 'PRODUTOR RURAL DE CAMPINAS', 'F', '123.456.789-09', null, 'SP', '13010970', null),
       (9715, 'PRODUTOR RURAL DE SOROCABA', 'F', '987.654.321-00', null, 'SP', '18010970', null),
       (9716, 'FORNECEDOR GOIANO LTDA', 'J', '33.444.555/0001-66', '101234567', 'GO', '74003970', null);

insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep, fone,
       versao_front_end, versao_pref, cnae, tipo_contribuinte, escrita_contabil_regular, data_jucemat, data_sefaz)
values (971, 'COMERCIAL PAULISTA DE ALIMENTOS LTDA', 'J', '12345678000195', '110.042.490-114', 'SP', '01001970',
        '(11)3333-4444', '4.07', '0100', null, null, null, null, null),
       (972, 'TRANSPORTES SOROCABANA LTDA', 'J', '98765432000198', '220111222333', 'SP', '01001970', null,
        '4.07', '0100', null, null, null, null, null),
       (973, 'PANTANAL DISTRIBUIDORA LTDA', 'J', '45678912000134', '28.123.456-7', 'MS', '79002970', null,
        null, null, null, null, null, null, null),
       (974, 'CUIABÁ COMÉRCIO & CIA LTDA', 'J', '56789123000145', '13.123.456-9', 'MT', '78005970', '(65)3322-1100',
        '2.1', null, '47.11-3-02', '1', 'S', date '2010-04-15', date '2010-05-20'),
       (975, 'COMERCIAL PAULISTA - FILIAL', 'J', '12345678000195', '110.042.490-114', 'SP', '01001970', null,
        '4.07', '0210', null, null, null, null, null),
       (976, 'EMPRESA SEM PERMISSÃO LTDA', 'J', '11111111000191', '330111222333', 'SP', '01001970', null,
        null, null, null, null, null, null, null);
insert into tresk.usuario_empresa (usuario, codigo_empresa)
values ('FISCAL', 971), ('FISCAL', 972), ('FISCAL', 973), ('FISCAL', 974), ('FISCAL', 975)
on conflict do nothing;

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1101, 'Compra para industrialização', 'E', 'DE'), (1949, 'Outra entrada não especificada', 'E', 'DE'),
  (2101, 'Compra para industrialização', 'E', 'FE'), (2556, 'Compra de material para uso ou consumo', 'E', 'FE'),
  (5102, 'Venda de mercadoria adquirida', 'S', 'DE'), (5353, 'Prestação de serviço de transporte', 'S', 'DE'),
  (5927, 'Baixa de estoque por perda', 'S', 'DE'), (6102, 'Venda de mercadoria adquirida', 'S', 'FE'),
  (6109, 'Venda para Zona Franca de Manaus', 'S', 'FE'), (7101, 'Venda de produção', 'S', 'EX')
on conflict do nothing;
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, isenta_valor_contabil)
values (971, 'Compra GIA', 1, 4, 'ent', 0);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, isenta_valor_contabil)
values (971, 'Venda GIA', 1, 4, 'sai', 0), (972, 'Remessa sem valor contábil GIA', 1, 4, 'sai', 1);

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_emissao date, p_entidade numeric,
                             p_total numeric, p_categoria int default 971, p_origem text default null,
                             p_situacao text default 'A', p_especie text default 'NFE', p_pedido numeric default null)
  returns void
  language plpgsql as $$
begin
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem,
         id_entidade_dest, valor_total)
  values (p_id, p_empresa, p_tipo, 1 - p_tipo, 4, p_especie, '1', p_id - 970000, p_emissao,
          case when p_tipo = 0 then p_emissao end, p_situacao, p_categoria, p_origem, p_entidade, p_total);
  if p_tipo = 1 then
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pedido)
    values (p_id, p_id, p_empresa, p_id - 970000, '1', p_categoria, p_entidade, p_emissao, p_pedido);
  end if;
end
$$;

create function pg_temp.item(p_nota numeric, p_id numeric, p_cfop int, p_total numeric, p_base numeric default 0,
                             p_aliquota numeric default 0, p_icms numeric default 0, p_isentas numeric default 0,
                             p_outras numeric default 0, p_base_st numeric default 0, p_st numeric default 0,
                             p_material numeric default null)
  returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
         valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
         valor_icms_outras, base_calculo_icms_st, valor_icms_st, codigo_material)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          p_cfop, 1, p_total, p_total, p_base, p_aliquota, p_icms, p_isentas, p_outras, p_base_st, p_st, p_material)
$$;

-- 971, exits.
select pg_temp.nota(970101, 971, 1, date '2027-05-03', 9711, 1000);
select pg_temp.item(970101, 9701011, 5102, 600, 600, 18, 108);
select pg_temp.item(970101, 9701012, 5102, 400, 400, 18, 72);
select pg_temp.nota(970102, 971, 1, date '2027-05-04', 9712, 530);
select pg_temp.item(970102, 9701021, 6102, 500, 500, 12, 60, 0, 0, 200, 30);
select pg_temp.nota(970103, 971, 1, date '2027-05-05', 9713, 800);
select pg_temp.item(970103, 9701031, 6109, 800, 0, 0, 0, 800);
select pg_temp.nota(970104, 971, 1, date '2027-05-06', 9711, 50);
select pg_temp.item(970104, 9701041, 5927, 50, 0, 0, 0, 0, 50);
select pg_temp.nota(970105, 971, 1, date '2027-05-07', 9711, 999, p_situacao => 'C');
select pg_temp.item(970105, 9701051, 5102, 999, 999, 18, 179.82);
select pg_temp.nota(970106, 971, 1, date '2027-05-08', 9711, 350, p_especie => 'CTE');
select pg_temp.item(970106, 9701061, 5353, 350, 350, 12, 42);
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, data_emissao, situacao)
values (97101, 970106, 971, 106, date '2027-05-08', 'A');
select pg_temp.nota(970107, 971, 1, date '2027-06-01', 9711, 777);
select pg_temp.item(970107, 9701071, 5102, 777, 777, 18, 139.86);
select pg_temp.nota(970108, 971, 1, date '2027-05-09', 9712, 120, p_categoria => 972);
select pg_temp.item(970108, 9701081, 6102, 120, 120, 12, 14.4);
-- an export shipped in a container whose product row carries the registration
select pg_temp.nota(970109, 971, 1, date '2027-05-10', 9711, 2000, p_pedido => 97101);
select pg_temp.item(970109, 9701091, 7101, 2000, 0, 0, 0, 2000);

-- 971, entries.
select pg_temp.nota(970001, 971, 0, date '2027-05-02', 9712, 310);
select pg_temp.item(970001, 9700011, 2101, 300, 300, 12, 36, 0, 0, 100, 10);
select pg_temp.nota(970002, 971, 0, date '2027-05-12', 9714, 1500, p_origem => 'FE');
select pg_temp.item(970002, 9700021, 1101, 1500, 0, 0, 0, 1500);
select pg_temp.nota(970003, 971, 0, date '2027-05-13', 9711, 0);
select pg_temp.item(970003, 9700031, 1949, 0);
select pg_temp.nota(970004, 971, 0, date '2027-05-14', 9716, 250);
select pg_temp.item(970004, 9700041, 2556, 250, 250, 7, 17.5);

-- 972: a producer in a city without GIA code stops the file.
select pg_temp.nota(970201, 972, 0, date '2027-05-12', 9715, 400, p_origem => 'FE');
select pg_temp.item(970201, 9702011, 1101, 400, 0, 0, 0, 400);

-- Export registration of 970109: container 97101 of invoice 97101, order 97101 in dollars.
insert into tresk_fin.indice (codigo_indice, descricao) values (97, 'Dólar GIA') on conflict do nothing;
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, numero_ordem, codigo_indice)
values (97101, 971, 'OV-97101', 97);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, numero_invoice, numero_re)
values (97101, 97101, 971, 'INV-97101', '99/0000001-001');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, situacao)
values (97101, 97101, null, 'MSCU1234567', 'A');
insert into tresk_ven.container_produto (id_container_produto, id_container, sequencial_pedido, numero_re)
values (97101, 97101, 97101, '27/1234567-001 AB');

-- The period of 971: an occurrence with reimbursements, one with legal texts, a zero item.
insert into tresk_fis.historico_icms (id_historico_icms, descricao, descricao_fundamentacao_legal, tipo, estorno,
       codigo_subitem, efd_gia, dief)
values (9701, 'Ressarcimento de ICMS ST', 'Art. 269 do RICMS', 'C', 0, 2.18, 1, 0),
       (9702, 'Outros débitos GIA', 'Art. 85 do RICMS/2000 - débito de diferença', 'D', 0, 2.99, 1, 0),
       (9703, 'Crédito zerado', null, 'C', 0, 7, 1, 0),
       (9704, 'Estorno de crédito GIA', null, 'C', 1, 3.1, 1, 0);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (97101, 971, 'P', 2027, 5, date '2027-05-01', date '2027-05-31', 282.00, 53.50, 0, 0, 12.34, 0,
        150.16, 297.00, 146.84, 150.16, 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (97101, 97101, 9701, 80.50), (97102, 97101, 9702, 15), (97103, 97101, 9703, 0), (97104, 97101, 9704, 1.25);
insert into tresk_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal, valor,
       codigo_autorizacao)
values (97101, 97101, 'Q25', '110.042.490.114', '123', 40.25, null),
       (97102, 97101, 'Q25', '010.000.000.001', '45', 40.25, null),
       (97103, 97101, 'Q28', null, null, 10, 'AUT-77');

-- 973, Mato Grosso do Sul.
insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf, cep)
values (9717, 'CLIENTE SUL-MATO-GROSSENSE LTDA', 'J', '44.555.666/0001-77', 'MS', '79002970');
select pg_temp.nota(970301, 973, 1, date '2027-05-03', 9711, 1000);
select pg_temp.item(970301, 9703011, 6102, 1000, 1000, 12, 120);
select pg_temp.nota(970302, 973, 1, date '2027-05-04', 9717, 200);
select pg_temp.item(970302, 9703021, 5102, 200, 200, 17, 34);
-- a consumer sale at the counter, without a participant: made in the company's own state
select pg_temp.nota(970303, 973, 1, date '2027-05-04', null, 100, p_especie => 'NFCE');
select pg_temp.item(970303, 9703031, 5102, 100, 100, 17, 17);
select pg_temp.nota(970311, 973, 0, date '2027-05-05', 9716, 300);
select pg_temp.item(970311, 9703111, 2556, 300, 300, 7, 21);
select pg_temp.nota(970312, 973, 0, date '2027-05-06', 9711, 100);
select pg_temp.item(970312, 9703121, 2556, 100, 100, 12, 12);
update tresk_nfe.item_nota set base_calculo_icms_diferencial = 300, aliquota_icms_diferencial = 10,
       valor_icms_diferencial = 30 where id_item_nota = 9703111;
update tresk_nfe.item_nota set base_calculo_icms_diferencial = 100, aliquota_icms_diferencial = 5,
       valor_icms_diferencial = 5 where id_item_nota = 9703121;
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (97301, 973, 'P', 2027, 5, date '2027-05-01', date '2027-05-31', 154, 33, 1.25, 0, 5, 0, 111, 169, 58, 111, 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (97301, 97301, 9701, 20), (97302, 97301, 9702, 15), (97303, 97301, 9704, 1.25);

-- 974, Mato Grosso: stock of a classified family, an unclassified material.
insert into tresk_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UNGIA', 'Unidade GIA')
on conflict do nothing;
insert into tresk_mat.familia (codigo_familia, descricao) values (971, 'Mercadorias GIA'), (972, 'Sem classe GIA')
on conflict do nothing;
insert into tresk_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia)
values (9711, 'ARROZ GIA', 'UNGIA', 971), (9712, 'SACARIA GIA', 'UNGIA', 972)
on conflict do nothing;
insert into tresk_fis.classificacao_material_gia (id_classificacao_material_gia, codigo_empresa, codigo_familia, tipo)
values (9701, null, 971, 'ME'),
       -- the same family classified for company 974 as well: its items count once
       (9702, 974, 971, 'ME');
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_crc)
values (9701, 974, date '2027-01-01', date '2027-12-31', 'CONTADORA CUIABANA', 'MT-012345/O-1'),
       (9702, 975, date '2027-01-01', date '2027-12-31', 'CONTADOR PAULISTA', 'SP-1/O-2');
select pg_temp.nota(970401, 974, 0, date '2027-05-05', 9716, 500);
select pg_temp.item(970401, 9704011, 2101, 500, 500, 12, 60, p_material => 9711);
select pg_temp.nota(970402, 974, 0, date '2027-04-20', 9716, 200);
select pg_temp.item(970402, 9704021, 2101, 200, 200, 12, 24, p_material => 9711);
select pg_temp.nota(970403, 974, 0, date '2027-05-07', 9716, 99);
select pg_temp.item(970403, 9704031, 2101, 99, 99, 0, 0, p_material => 9712);
select pg_temp.nota(970411, 974, 1, date '2027-05-10', 9711, 150);
select pg_temp.item(970411, 9704111, 6102, 150, 150, 12, 18, p_material => 9711);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (97401, 974, 'P', 2027, 5, date '2027-05-01', date '2027-05-31', 18, 60, 2, 0, 10, 0, 0, 25, 73, 0, 48);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (97401, 97401, 9702, 7), (97402, 97401, 9701, 3), (97403, 97401, 9704, 2);

-- 975, the 02.10 company sharing 971's CNPJ and registration.
select pg_temp.nota(970501, 975, 1, date '2027-05-11', 9712, 105);
select pg_temp.item(970501, 9705011, 6102, 100, 100, 12, 12);
update tresk_nfe.item_nota set valor_ipi = 5 where id_item_nota = 9705011;
insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, situacao) values (97502, 975, 'F'), (97503, 975, 'F');
select pg_temp.nota(970502, 975, 1, date '2027-05-12', 9711, 300, p_pedido => 97502);
select pg_temp.item(970502, 9705021, 7101, 300, 0, 0, 0, 300);
select pg_temp.nota(970503, 975, 1, date '2027-05-12', 9711, 10, p_pedido => 97503);
select pg_temp.item(970503, 9705031, 7101, 10, 0, 0, 0, 10);
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, numero_ordem, codigo_indice)
values (97502, 975, 'OV-97502', 97);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, numero_invoice, numero_declaracao_exp,
       data_bl, data_averbacao_sd)
values (97502, 97502, 975, 'INV-97502', null, date '2027-05-20', date '2027-06-02'),
       (97503, 97502, 975, 'INV-97503', '12/345-6', date '2027-04-28', date '2027-05-03');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, situacao)
values (97502, 97502, 97502, 'MSCU7654321', 'A'), (97503, 97503, 97503, 'MSCU7654322', 'A');
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem, efd_gia, dief)
values (9705, 'Ressarcimento de ICMS ST (2)', 'C', 0, 2.18, 1, 0),
       (9706, 'Crédito da DIEF', 'C', 0, 4.5, 1, 1);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       saldo_credor_periodo_anterior, utiliza_data_averbacao_1100)
values (97501, 975, 'P', 2027, 5, date '2027-05-01', date '2027-05-31', 12.34, 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (97501, 97501, 9701, 10), (97502, 97501, 9705, 5), (97503, 97501, 9706, 9);
insert into tresk_fis.ressarcimento (id_ressarcimento, id_apuracao_icms_item, tipo_tabela, ie, nota_fiscal, valor,
       codigo_autorizacao)
values (97501, 97501, 'Q25', '1.234', '7', 10, 'A1'), (97502, 97502, 'Q25', '99', '8', 5, 'A0');
