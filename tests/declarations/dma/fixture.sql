-- Fixture of the DMA test, March 2027 (a month without demo documents), in Bahia.
-- Companies 961, 962 and 963 are one taxpayer (same CNPJ and registration 123.456.789):
-- 961 the head office, 962 its branch, 963 a further company that no branch row names.
-- Company 964 is another taxpayer whose documents must stay out. DmaTest.cpp works the expected
-- lines out from these rows.

insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, codigo_gia, id_pais)
values (961, 'Salvador', 'BA', 2927408, 3849, 1),
       (962, 'Barreiras', 'BA', 2903201, null, 1);
insert into tresk_fin.cep (cep, codigo_cidade, logradouro, bairro)
values ('40015970', 961, 'Avenida da França', 'Comércio'),
       ('41820021', 961, 'Avenida Tancredo Neves', 'Caminho das Árvores'),
       ('47800000', 962, null, null);

insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (961, 'ATACADÃO RECÔNCAVO DISTRIBUIDORA DE ALIMENTOS E BEBIDAS LTDA', 'J', '13937065000100', '123.456.789',
        'BA', '40015970'),
       (962, 'ATACADÃO RECÔNCAVO - FILIAL BARREIRAS', 'J', '13937065000100', '123.456.789', 'BA', '47800000'),
       (963, 'RECÔNCAVO LOGÍSTICA', 'J', ' 13937065000100 ', '123.456.789 ', 'BA', '40015970'),
       (964, 'OUTRO CONTRIBUINTE LTDA', 'J', '45231877000121', '987654321', 'BA', '40015970');
insert into tresk_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, codigo_filial, descricao, coligada)
values (961, 961, 962, 2, 'Filial Barreiras', 0);
-- Livestock entries of 961 keep their tax out of the books; 963 has no row (counts as 1).
insert into tresk_pec.parametros (codigo_empresa, imprime_imposto_livros) values (961, 0), (962, 0);

-- Accountants. 9601 covers March 2027 through the month of its final day; 9603 has the higher
-- id but ends in 2026. 9605 is the branch's own, which the branch's file must not take.
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil,
       bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil)
values (9601, 961, date '2027-01-01', date '2027-03-10', 'MARIA DAS GRAÇAS SANTOS', '529.982.247-25', 'BA12345',
        'AVENIDA TANCREDO NEVES', '1632', 'CAMINHO DAS ÁRVORES', '(71) 3341-5500', '41820021'),
       (9603, 961, date '2026-01-01', date '2026-12-31', 'JOSE ANTIGO', '11144477735', 'BA00001',
        'RUA VELHA', '1', 'CENTRO', '7100000000', '40015970'),
       (9605, 962, date '2027-01-01', date '2027-12-31', 'CONTADOR DA FILIAL', '11144477735', 'BA99999',
        'RUA DA FILIAL', '2', 'CENTRO', '7700000000', '47800000');

-- Periods.
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)
values (9601, 'Outros débitos DMA', 'D', 0), (9602, 'Estorno de débito DMA', 'D', 1),
       (9603, 'Outros créditos DMA', 'C', 0);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (96101, 961, 'P', 2027, 3, date '2027-03-01', date '2027-03-31', 1234.56, 789.01, 10, 20.5, null, 5,
        400.05, 1264.56, 819.51, 445.05, null),
       (96201, 962, 'P', 2027, 3, date '2027-03-01', date '2027-03-31', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (9601, 96101, 9601, 100), (9602, 96101, 9601, 50.25), (9603, 96101, 9602, 30), (9604, 96101, 9603, 70.10);

-- Catalogues: CFOPs and categories (the second of each direction leaves the accounting value out).
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1101, 'Compra para industrialização', 'E', 'DE'), (2101, 'Compra para industrialização', 'E', 'FE'),
  (2102, 'Compra para comercialização', 'E', 'FE'), (2551, 'Compra de bem para o ativo imobilizado', 'E', 'FE'),
  (3102, 'Compra para comercialização', 'E', 'EX'), (1556, 'Compra de material para uso ou consumo', 'E', 'DE'),
  (1949, 'Outra entrada não especificada', 'E', 'DE'), (2949, 'Outra entrada não especificada', 'E', 'FE'),
  (5102, 'Venda de mercadoria adquirida', 'S', 'DE'), (6102, 'Venda de mercadoria adquirida', 'S', 'FE'),
  (7949, 'Outra saída não especificada', 'S', 'EX'), (5949, 'Outra saída não especificada', 'S', 'DE'),
  (6949, 'Outra saída não especificada', 'S', 'FE')
on conflict do nothing;
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, isenta_valor_contabil)
values (961, 'Compra DMA', 1, 4, 'ent', 0), (962, 'Entrada sem valor contábil DMA', 1, 4, 'ent', 1);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, isenta_valor_contabil)
values (961, 'Venda DMA', 1, 4, 'sai', 0), (962, 'Saída sem valor contábil DMA', 1, 4, 'sai', 1);

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_emissao date, p_uf text,
                             p_entrada date default null, p_categoria int default 961, p_origem text default null,
                             p_situacao text default 'A', p_devolucao int default 0)
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, uf_dest,
         imprime_nota_devolucao)
  values (p_id, p_empresa, p_tipo, 1 - p_tipo, 4, '1', p_id, p_emissao,
          case when p_tipo = 0 then coalesce(p_entrada, p_emissao) end, p_situacao, p_categoria, p_origem, p_uf,
          p_devolucao)
$$;

create function pg_temp.item(p_nota numeric, p_id numeric, p_cfop int, p_total numeric, p_base numeric default 0,
                             p_isentas numeric default 0, p_outras numeric default 0, p_base_st numeric default 0,
                             p_st numeric default 0)
  returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
         valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
         valor_icms_outras, base_calculo_icms_st, valor_icms_st)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          p_cfop, 1, p_total, p_total, p_base, case when p_base > 0 then 7 else 0 end, round(p_base * 0.07, 2),
          p_isentas, p_outras, p_base_st, p_st)
$$;

-- Entries.
select pg_temp.nota(960001, 961, 0, date '2027-03-05', 'SP', date '2027-03-06');
select pg_temp.item(960001, 9600011, 2102, 1000, 1000, 0, 0, 200, 30);
select pg_temp.item(960001, 9600012, 2551, 500, 0, 0, 500);
-- livestock entry within the state: its amounts count 0 but its accounting value stays
select pg_temp.nota(960002, 961, 0, date '2027-03-10', 'BA', p_origem => 'FE');
select pg_temp.item(960002, 9600021, 1101, 2000, 2000, 150, 50);
-- livestock entries from Goiás: one under the rule, one a return that keeps its tax
select pg_temp.nota(960003, 961, 0, date '2027-03-11', 'GO', p_origem => 'FE');
select pg_temp.item(960003, 9600031, 2101, 800, 800);
select pg_temp.nota(960004, 961, 0, date '2027-03-12', 'GO', p_origem => 'FE', p_devolucao => 1);
select pg_temp.item(960004, 9600041, 2101, 100, 100);
-- a livestock entry of 963, whose company has no parameter row: it keeps its base
select pg_temp.nota(960005, 963, 0, date '2027-03-13', 'EX', p_origem => 'FE');
select pg_temp.item(960005, 9600051, 3102, 3000, 3000);
-- the branch's entry of a participant without a state
select pg_temp.nota(960006, 962, 0, date '2027-03-14', null);
select pg_temp.item(960006, 9600061, 1556, 120, 0, 0, 120);
-- issued in February, entered in March: booked in March
select pg_temp.nota(960007, 961, 0, date '2027-02-25', 'BA', date '2027-03-02');
select pg_temp.item(960007, 9600071, 1949, 60, 0, 0, 60);
-- issued in March, entered in April: not this month
select pg_temp.nota(960008, 961, 0, date '2027-03-28', 'SP', date '2027-04-02');
select pg_temp.item(960008, 9600081, 2102, 777, 777);
select pg_temp.nota(960009, 961, 0, date '2027-03-15', 'SP', p_situacao => 'C');
select pg_temp.item(960009, 9600091, 2102, 555, 555);
-- accounting value left out: in record 08, not in records 10 and 13
select pg_temp.nota(960010, 961, 0, date '2027-03-16', 'PR', p_categoria => 962);
select pg_temp.item(960010, 9600101, 2949, 40, 0, 0, 40);
select pg_temp.nota(960011, 964, 0, date '2027-03-16', 'SP');
select pg_temp.item(960011, 9600111, 2102, 4444, 4444);

-- Exits.
select pg_temp.nota(960101, 961, 1, date '2027-03-03', 'BA');
select pg_temp.item(960101, 9601011, 5102, 1500, 1500);
select pg_temp.nota(960102, 962, 1, date '2027-03-04', 'BA');
select pg_temp.item(960102, 9601021, 5102, 500, 500);
select pg_temp.nota(960103, 961, 1, date '2027-03-05', 'MG');
select pg_temp.item(960103, 9601031, 6102, 700, 700, 0, 0, 100, 18);
select pg_temp.nota(960104, 961, 1, date '2027-03-06', 'EX');
select pg_temp.item(960104, 9601041, 7949, 250, 0, 250);
select pg_temp.nota(960105, 961, 1, date '2027-03-07', null);
select pg_temp.item(960105, 9601051, 5949, 90, 0, 0, 90);
select pg_temp.nota(960106, 961, 1, date '2027-03-08', 'MG');
select pg_temp.item(960106, 9601061, 6949, 35, 0, 0, 35);
select pg_temp.nota(960107, 961, 1, date '2027-03-09', 'SP', p_categoria => 962);
select pg_temp.item(960107, 9601071, 6102, 999, 999);
select pg_temp.nota(960108, 961, 1, date '2027-04-01', 'BA');
select pg_temp.item(960108, 9601081, 5102, 888, 888);
select pg_temp.nota(960109, 961, 1, date '2027-03-20', 'BA', p_situacao => 'C');
select pg_temp.item(960109, 9601091, 5102, 666, 666);
select pg_temp.nota(960110, 964, 1, date '2027-03-20', 'MG');
select pg_temp.item(960110, 9601101, 6102, 3333, 3333);
