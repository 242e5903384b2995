-- Fixture of the PGVAT test, May 2027 (a month without demo documents), in Rio Grande do Sul.
-- Companies 971 and 972 are one taxpayer (same CNPJ and registration); 973 is another one
-- whose documents must stay out. PgvatTest.cpp works the expected lines out from these rows.

insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, id_pais)
values (971, 'Porto Alegre', 'RS', 4314902, 1), (972, 'Recife', 'PE', 2611606, 1);
insert into tresk_fin.cep (cep, codigo_cidade, logradouro, bairro)
values ('90010970', 971, 'Rua dos Andradas', 'Centro Histórico'), ('50010970', 972, 'Rua do Sol', 'Santo Antônio');

insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (971, 'COOPERATIVA AGRÍCOLA DO PAMPA LTDA', 'J', '88.777.666/0001-05', '096/0012345', 'RS', '90010970'),
       (972, 'COOPERATIVA AGRÍCOLA DO PAMPA - FILIAL', 'J', '88.777.666/0001-05', '096/0012345', 'RS', '90010970'),
       (973, 'OUTRO CONTRIBUINTE GAÚCHO', 'J', '45231877000121', '0960099999', 'RS', '90010970'),
       (974, 'SEM ENDEREÇO LTDA', 'J', '45231877000202', '0960088888', 'RS', null);

insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, descricao_fundamentacao_legal)
values (9701, 'Crédito presumido PGVAT', 'C', 0, 'Art. 32 do RICMS/RS'),
       (9702, 'Outros débitos PGVAT', 'D', 0, 'Não vai');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final)
values (97101, 971, 'P', 2027, 5, date '2027-05-01', date '2027-05-31'),
       (97301, 973, 'P', 2027, 6, date '2027-06-01', date '2027-06-30'),
       (97401, 974, 'P', 2027, 5, date '2027-05-01', date '2027-05-31');
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (9701, 97101, 9701, 123.45), (9702, 97101, 9702, 50), (9703, 97101, 9701, 7);

insert into tresk_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, codigo_chave)
values (9701, 'Q1', 'Modelo PGVAT 31', 1, '31'), (9702, 'Q2', 'Modelo PGVAT 32', 1, '32'),
       (9703, 'Q3', 'Modelo PGVAT 1', 0, '1');

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1102, 'Compra para comercialização', 'E', 'DE'), (1604, 'Lançamento do crédito do ativo', 'E', 'DE'),
  (5102, 'Venda de mercadoria adquirida', 'S', 'DE'), (7101, 'Venda de produção', 'S', 'EX'),
  (2353, 'Aquisição de serviço de transporte', 'E', 'FE'), (2356, 'Aquisição de serviço de transporte', 'E', 'FE')
on conflict do nothing;
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, efd_registroc100)
values (971, 'Compra PGVAT', 1, 9701, 'ent', 1);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, efd_registroc100)
values (971, 'Venda PGVAT', 1, 9701, 'sai', 1);

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm)
values (9701, 'Soja em grão', 'M', 'KG', '12019000'), (9702, 'Farelo de soja', 'P', 'KG', null);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
       codigo_unidade_medida)
-- sold by the bale: record 0300 takes the product's unit, not the material's
values (9701, 'PRD-9702', 9702, 'Farelo de soja peletizado', 1, 'FD');

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
       endereco, numero, bairro, fone)
values (97001, 7001, ' Fornecedor Gaúcho Ltda ', 'J', '11.222.333/0001-81', '096/0000001', 'RS', '90010970',
        ' Rua dos Andradas ', ' 1234 ', ' Centro ', '5133334444'),
       (97002, 7002, 'Distribuidora Recife Ltda', 'J', '11.444.777/0001-61', '0321418-40', 'PE', '50010970',
        'Rua do Sol', '10', 'Santo Antônio', '8133330000'),
       (97003, 7003, 'João da Silva', 'F', '529.982.247-25', null, 'RS', '90010970', 'Rua B', '5', 'Centro', null),
       (97004, 7004, 'Importer Inc', 'E', null, null, 'EX', null, '5th Avenue', '1', 'Manhattan', '12125550000');

create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_emissao date, p_entidade numeric,
                             p_modelo numeric default 9701, p_entrada date default null,
                             p_situacao text default 'A', p_ie text default null, p_serie text default '1')
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, categoria,
         id_entidade_dest, inscricao_estadual_dest, valor_total)
  values (p_id, p_empresa, p_tipo, 1 - p_tipo, p_modelo, p_serie, p_id,
          '4327058877766600010555001000' || p_id || '12', p_emissao,
          case when p_tipo = 0 then coalesce(p_entrada, p_emissao) end, p_situacao, 971, p_entidade, p_ie, 0)
$$;
create function pg_temp.item(p_nota numeric, p_id numeric, p_cfop int, p_qtd numeric, p_total numeric,
                             p_base numeric, p_aliq numeric, p_material numeric default 9701,
                             p_produto text default null, p_frete numeric default null)
  returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
         valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, codigo_material, codigo_produto,
         descricao, valor_frete)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          p_cfop, p_qtd, p_total, p_total, p_base, p_aliq, round(p_base * p_aliq / 100, 2), p_material, p_produto,
          'Item ' || p_id, p_frete);
  update tresk_nfe.nota_fiscal set valor_total = valor_total + p_total + coalesce(p_frete, 0)
   where id_nota_fiscal = p_nota
$$;

-- Entries: one of a supplier (issued by it on 2 May, entered on 4 May), a voided one of the
-- branch (kind 32) from Pernambuco with another registration on the document, one of another
-- taxpayer, and one entered in June.
select pg_temp.nota(970001, 971, 0, date '2027-05-02', 97001, p_entrada => date '2027-05-04');
select pg_temp.item(970001, 9700011, 1102, 10.5678, 1000.99, 1000.999, 12.3456);
select pg_temp.item(970001, 9700012, 1604, 1, 50, 0, 12);
select pg_temp.item(970001, 9700013, 2356, 1, 80, 80, 12, 9702);
select pg_temp.item(970001, 9700014, 1102, 0.0004, 1, 1, 12);
select pg_temp.nota(970002, 972, 0, date '2027-05-03', 97002, p_modelo => 9702, p_situacao => 'I',
                    p_ie => '999.999.999', p_serie => 'A 1');
select pg_temp.item(970002, 9700021, 1102, 3, 300, 300, 12);
select pg_temp.nota(970003, 973, 0, date '2027-05-05', 97001);
select pg_temp.item(970003, 9700031, 1102, 1, 999, 999, 12);
select pg_temp.nota(970004, 971, 0, date '2027-05-30', 97001, p_entrada => date '2027-06-01');
select pg_temp.item(970004, 9700041, 1102, 1, 777, 777, 12);

-- Exits: to a natural person (an item with freight), abroad (kind 1, no key), a cancelled one.
select pg_temp.nota(970101, 971, 1, date '2027-05-10', 97003);
select pg_temp.item(970101, 9701011, 5102, 2.3456, 200, 210, 17, 9701, 'M9701', 10);
select pg_temp.nota(970102, 972, 1, date '2027-05-11', 97004, p_modelo => 9703);
select pg_temp.item(970102, 9701021, 7101, 1, 300, 0, 0, 9702, 'PRD-9702');
select pg_temp.nota(970103, 971, 1, date '2027-05-12', 97001, p_situacao => 'C');
select pg_temp.item(970103, 9701031, 5102, 1, 444, 444, 17);
