-- Demo fiscal documents of the company group: places, participants, materials and products,
-- the CFOPs and categories they use, and the entry and exit documents of December 2024 and of
-- every month of 2025 for companies 1 to 4, of November 2025 for the companies of Santa
-- Catarina, Bahia and Mato Grosso (21, 22 and 23), and of one month in each EFD layout's years
-- for company 24.
--
-- Company 3, March 2025 holds only the small hand-made set of documents below (exits 3001 to
-- 3012, entries 3101 to 3108), whose figures the view tests work out by hand; every other
-- company and month gets generated documents. Each document's totals are the sums of its
-- items, each tax is its base times its rate rounded to two places, and every CNPJ, CPF and
-- state registration carries valid check digits.
--
-- Safe to apply again: catalogues are inserted when missing, and the documents are generated
-- only into a database that has none of them.

set local role tresk;

------------------------------------------------------------------------------------------------
-- Check digits and access keys (session-local).
------------------------------------------------------------------------------------------------

\ir lib/digitos.sql

------------------------------------------------------------------------------------------------
-- Places
------------------------------------------------------------------------------------------------

-- codigo_pais: the country's code in the Siscomex table, as layout 002's record 1100 writes it.
insert into tresk_fis.pais (id_pais, nome, codigo_bacen, codigo_siscomex, sigla, codigo_pais) values
  (1, 'Brasil', 1058, 105, 'BR', '105'),
  (2, 'Paraguai', 5860, 586, 'PY', '586'),
  (3, 'Argentina', 639, 63, 'AR', '063')
on conflict do nothing;

insert into tresk_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge, codigo_gia, id_pais) values
  (1, 'Campo Grande', 'MS', 5002704, null, 1),
  (2, 'Dourados', 'MS', 5003702, null, 1),
  (3, 'Três Lagoas', 'MS', 5008305, null, 1),
  (4, 'Corumbá', 'MS', 5003207, null, 1),
  (5, 'São Paulo', 'SP', 3550308, 100, 1),
  (6, 'Campinas', 'SP', 3509502, 244, 1),
  (7, 'Ribeirão Preto', 'SP', 3543402, 596, 1),
  (8, 'Curitiba', 'PR', 4106902, null, 1),
  (9, 'Londrina', 'PR', 4113700, null, 1),
  (10, 'Maringá', 'PR', 4115200, null, 1),
  (11, 'Porto Alegre', 'RS', 4314902, null, 1),
  (12, 'Caxias do Sul', 'RS', 4305108, null, 1),
  (13, 'Florianópolis', 'SC', 4205407, null, 1),
  (14, 'Joinville', 'SC', 4209102, null, 1),
  (15, 'Goiânia', 'GO', 5208707, null, 1),
  (16, 'Anápolis', 'GO', 5201108, null, 1),
  (17, 'Cuiabá', 'MT', 5103403, null, 1),
  (18, 'Rondonópolis', 'MT', 5107602, null, 1),
  (19, 'Rio de Janeiro', 'RJ', 3304557, null, 1),
  (20, 'Assunção', 'EX', 9999999, null, 2),
  (21, 'Salvador', 'BA', 2927408, null, 1),
  (22, 'Feira de Santana', 'BA', 2910800, null, 1)
on conflict do nothing;

insert into tresk_fin.cep (cep, codigo_cidade, logradouro, bairro) values
  ('79002000', 1, 'Rua 14 de Julho', 'Centro'),
  ('79002070', 1, 'Avenida Afonso Pena', 'Centro'),
  ('79801015', 2, 'Rua Joaquim Teixeira Alves', 'Centro'),
  ('13015002', 6, 'Rua Barão de Jaguara', 'Centro'),
  ('79008000', 1, 'Avenida Afonso Pena', 'Amambaí'),
  ('79040000', 1, 'Avenida Ceará', 'Jardim dos Estados'),
  ('79800000', 2, 'Rua Marcelino Pires', 'Centro'),
  ('79600000', 3, 'Avenida Antônio Trajano', 'Centro'),
  ('79300000', 4, 'Rua Delamare', 'Centro'),
  ('01310100', 5, 'Avenida Paulista', 'Bela Vista'),
  ('03047000', 5, 'Rua Bresser', 'Brás'),
  ('13015000', 6, 'Rua Barão de Jaguara', 'Centro'),
  ('14010000', 7, 'Rua General Osório', 'Centro'),
  ('80010000', 8, 'Rua XV de Novembro', 'Centro'),
  ('86010000', 9, 'Avenida Higienópolis', 'Centro'),
  ('87013000', 10, 'Avenida Brasil', 'Zona 01'),
  ('90010000', 11, 'Rua dos Andradas', 'Centro Histórico'),
  ('95010000', 12, 'Rua Sinimbu', 'Centro'),
  ('88010000', 13, 'Rua Felipe Schmidt', 'Centro'),
  ('89201000', 14, 'Rua do Príncipe', 'Centro'),
  ('74015000', 15, 'Avenida Goiás', 'Setor Central'),
  ('75020000', 16, 'Rua Barão do Rio Branco', 'Centro'),
  ('78005000', 17, 'Avenida Getúlio Vargas', 'Centro'),
  ('78700000', 18, 'Avenida Marechal Rondon', 'Centro'),
  ('20040000', 19, 'Avenida Rio Branco', 'Centro'),
  ('40015000', 21, 'Avenida Estados Unidos', 'Comércio'),
  ('41820000', 21, 'Avenida Tancredo Neves', 'Caminho das Árvores'),
  ('44001000', 22, 'Avenida Getúlio Vargas', 'Centro'),
  ('88015000', 13, 'Avenida Mauro Ramos', 'Centro'),
  ('78008000', 17, 'Avenida Historiador Rubens de Mendonça', 'Bosque da Saúde')
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Companies 1 to 4, when the company file has not made them: 1 and 2 one taxpayer (same CNPJ
-- and state registration) in Campo Grande, 3 a branch of theirs in Dourados, 4 in São Paulo.
-- Every company gets a postal code of this file's table (its city by state).
------------------------------------------------------------------------------------------------

insert into tresk_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual, uf, cep, tipo_pessoa, perfil_efd)
select v.codigo, v.razao, regexp_replace(v.cgc, '\D', '', 'g'), v.ie, v.uf, v.cep, 'J', 'A'
  from (values
    (1, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', pg_temp.cnpj('27486319', '0001'), pg_temp.ie('MS', '28347915'), 'MS', '79002070'),
    (2, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', pg_temp.cnpj('27486319', '0001'), pg_temp.ie('MS', '28347915'), 'MS', '79002070'),
    (3, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', pg_temp.cnpj('27486319', '0002'), pg_temp.ie('MS', '28519604'), 'MS', '79801015'),
    (4, 'PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA', pg_temp.cnpj('41932805', '0001'), regexp_replace(pg_temp.ie('SP', '2441875612'), '\D', '', 'g'), 'SP', '13015002')
  ) as v(codigo, razao, cgc, ie, uf, cep)
 where not exists (select 1 from tresk_fis.empresa e where e.codigo_empresa = v.codigo);

-- A company postal code this table lacks goes to the state's capital (Campo Grande for MS).
insert into tresk_fin.cep (cep, codigo_cidade)
select distinct e.cep, case e.uf when 'SP' then 5 when 'PR' then 8 when 'RS' then 11 when 'SC' then 13
                                 when 'GO' then 15 when 'MT' then 17 when 'RJ' then 19 when 'BA' then 21 else 1 end
  from tresk_fis.empresa e
 where e.cep ~ '^[0-9]{8}$'
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Participants
------------------------------------------------------------------------------------------------

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
select v.id, v.id, v.nome, v.tipo,
       case v.tipo when 'J' then pg_temp.cnpj(v.doc) when 'F' then pg_temp.cpf(v.doc) end,
       case when v.tipo = 'J' and v.ie is not null then pg_temp.ie(v.uf, v.ie) when v.tipo = 'J' then 'ISENTO' end,
       v.uf, v.cep, v.endereco, v.numero, v.bairro, v.pais, v.simples, v.contribuinte,
       lower(replace(split_part(v.nome, ' ', 1), 'ó', 'o')) || '@exemplo.com.br'
  from (values
    -- suppliers
    (101, 'Atacadista Paulista de Cereais S.A.', 'J', '61234508', '1124578903', 'SP', '03047000', 'Rua Bresser', '1200', 'Brás', 1, 0, 1),
    (102, 'Indústria de Bebidas Campinas Ltda', 'J', '62345619', '2445123608', 'SP', '13015000', 'Rua Barão de Jaguara', '455', 'Centro', 1, 0, 1),
    (103, 'Cooperativa Agroindustrial Norte do Paraná', 'J', '73456720', '90412365', 'PR', '86010000', 'Avenida Higienópolis', '80', 'Centro', 1, 0, 1),
    (104, 'Papelaria e Descartáveis Gaúcha Ltda', 'J', '84567831', '096123456', 'RS', '90010000', 'Rua dos Andradas', '901', 'Centro Histórico', 1, 1, 1),
    (105, 'Distribuidora Catarinense de Limpeza Ltda', 'J', '25678942', '25471236', 'SC', '89201000', 'Rua do Príncipe', '77', 'Centro', 1, 0, 1),
    (106, 'Moinho Goiano de Trigo Ltda', 'J', '36789053', '10432185', 'GO', '75020000', 'Rua Barão do Rio Branco', '310', 'Centro', 1, 0, 1),
    (107, 'Cerealista Matogrossense Ltda', 'J', '47890164', '0013245678', 'MT', '78700000', 'Avenida Marechal Rondon', '1500', 'Centro', 1, 0, 1),
    (108, 'Arrozeira Pantaneira Ltda', 'J', '58901275', '28412376', 'MS', '79300000', 'Rua Delamare', '42', 'Centro', 1, 0, 1),
    (109, 'Transportadora Serra de Maracaju Ltda', 'J', '69012386', '28456713', 'MS', '79040000', 'Avenida Ceará', '2010', 'Jardim dos Estados', 1, 0, 1),
    (110, 'Distribuidora de Energia do Centro-Oeste S.A.', 'J', '15023497', '28398215', 'MS', '79008000', 'Avenida Afonso Pena', '3000', 'Amambaí', 1, 0, 1),
    (111, 'Companhia Paulista de Energia S.A.', 'J', '26134508', '1107429613', 'SP', '14010000', 'Rua General Osório', '500', 'Centro', 1, 0, 1),
    (112, 'Cerealista Baiana de Alimentos Ltda', 'J', '37245916', '1395827', 'BA', '40015000', 'Avenida Estados Unidos', '340', 'Comércio', 1, 0, 1),
    -- customers
    (201, 'Supermercado Bom Preço de Dourados Ltda', 'J', '37245619', '28367124', 'MS', '79800000', 'Rua Marcelino Pires', '1801', 'Centro', 1, 0, 1),
    (202, 'Mercearia Três Lagoas Ltda', 'J', '48356720', '28379462', 'MS', '79600000', 'Avenida Antônio Trajano', '95', 'Centro', 1, 1, 1),
    (203, 'Rede Paulistana de Supermercados S.A.', 'J', '59467831', '1116325478', 'SP', '01310100', 'Avenida Paulista', '2200', 'Bela Vista', 1, 0, 1),
    (204, 'Empório Curitibano Ltda', 'J', '60578942', '10236547', 'PR', '80010000', 'Rua XV de Novembro', '640', 'Centro', 1, 0, 1),
    (205, 'Atacado Goiânia Alimentos Ltda', 'J', '71689053', '10542318', 'GO', '74015000', 'Avenida Goiás', '1040', 'Setor Central', 1, 0, 1),
    (206, 'Supermercados Cuiabá Ltda', 'J', '82790164', '0013647215', 'MT', '78005000', 'Avenida Getúlio Vargas', '333', 'Centro', 1, 0, 1),
    (207, 'Comércio de Alimentos Carioca Ltda', 'J', '93801275', '8654321', 'RJ', '20040000', 'Avenida Rio Branco', '156', 'Centro', 1, 0, 1),
    (208, 'Hotel Fazenda Rio Verde Ltda', 'J', '14912386', null, 'RJ', '20040000', 'Avenida Rio Branco', '88', 'Centro', 1, 0, 0),
    (209, 'Importadora Asunción S.R.L.', 'E', null, null, 'EX', null, 'Avenida Mariscal López', '1500', 'Centro', 2, 0, 0),
    (210, 'Supermercado Ilha de Santa Catarina Ltda', 'J', '48356027', '25619347', 'SC', '88015000', 'Avenida Mauro Ramos', '1450', 'Centro', 1, 0, 1),
    (211, 'Atacadão Feirense de Alimentos Ltda', 'J', '59467138', '0846213', 'BA', '44001000', 'Avenida Getúlio Vargas', '2210', 'Centro', 1, 0, 1),
    (212, 'Mercado Bosque da Saúde Ltda', 'J', '60578249', '0013652918', 'MT', '78008000', 'Avenida Historiador Rubens de Mendonça', '880', 'Bosque da Saúde', 1, 0, 1),
    -- consumers
    (301, 'Maria Aparecida dos Santos', 'F', '123456789', null, 'MS', '79040000', 'Rua Bahia', '120', 'Jardim dos Estados', 1, 0, 0),
    (302, 'João Carlos Pereira', 'F', '234567890', null, 'MS', '79800000', 'Rua Hayel Bon Faker', '45', 'Centro', 1, 0, 0),
    (303, 'Ana Beatriz Oliveira', 'F', '345678901', null, 'SP', '13015000', 'Rua Barão de Jaguara', '90', 'Centro', 1, 0, 0),
    (304, 'Carlos Eduardo Lima', 'F', '456789012', null, 'RJ', '20040000', 'Avenida Rio Branco', '12', 'Centro', 1, 0, 0)
  ) as v(id, nome, tipo, doc, ie, uf, cep, endereco, numero, bairro, pais, simples, contribuinte)
on conflict do nothing;

insert into tresk_fin.cliente (codigo_cliente, id_entidade)
select 5000 + e.id_entidade, e.id_entidade from tresk_ven.entidade e
 where e.id_entidade between 200 and 399
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Units, materials, products
------------------------------------------------------------------------------------------------

insert into tresk_mat.unidade_medida (codigo_unidade_medida, descricao) values
  ('UN', 'Unidade'), ('PC', 'Pacote'), ('KG', 'Quilograma'), ('CX', 'Caixa'), ('FD', 'Fardo'),
  ('LT', 'Litro'), ('RS', 'Resma'), ('GL', 'Galão'), ('KWH', 'Quilowatt-hora'), ('SV', 'Serviço')
on conflict do nothing;

insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values
  (1, 'Alimentos', 1), (2, 'Bebidas', 1), (3, 'Material de uso e consumo', 0), (4, 'Serviços', 0)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                codigo_ncm, codigo_cest, aliquota_icms_interno, custo_mercado, data_cadastro)
values
  (1001, 'Arroz tipo 1 pacote 5 kg', 'P', 'PC', 1, '10063021', null, 17, 18.50, date '2024-01-10'),
  (1002, 'Feijão carioca tipo 1 pacote 1 kg', 'P', 'PC', 1, '07133319', null, 17, 6.20, date '2024-01-10'),
  (1003, 'Óleo de soja refinado 900 ml', 'P', 'UN', 1, '15079011', null, 17, 5.40, date '2024-01-10'),
  (1004, 'Café torrado e moído 500 g', 'P', 'PC', 1, '09012100', null, 17, 14.90, date '2024-01-10'),
  (1005, 'Açúcar cristal pacote 2 kg', 'P', 'PC', 1, '17019900', null, 17, 7.30, date '2024-01-10'),
  (1006, 'Biscoito recheado 140 g', 'P', 'UN', 1, '19053100', null, 17, 2.10, date '2024-01-10'),
  (1007, 'Refrigerante de cola 2 litros', 'P', 'UN', 2, '22021000', '0300700', 17, 5.90, date '2024-01-10'),
  (1008, 'Cerveja pilsen lata 350 ml', 'P', 'UN', 2, '22030000', '0302100', 17, 2.80, date '2024-01-10'),
  (2001, 'Papel sulfite A4 75 g', 'M', 'RS', 3, '48025610', null, 17, 24.00, date '2024-01-10'),
  (2002, 'Detergente neutro galão 5 litros', 'M', 'GL', 3, '34022000', null, 17, 19.00, date '2024-01-10'),
  (2003, 'Luva de látex para limpeza', 'M', 'UN', 3, '40151900', null, 17, 3.50, date '2024-01-10'),
  (2004, 'Caixa de papelão ondulado', 'M', 'UN', 3, '48191000', null, 17, 2.40, date '2024-01-10'),
  (2005, 'Energia elétrica', 'M', 'KWH', 3, '27160000', null, 17, null, date '2024-01-10'),
  (2006, 'Serviço de transporte de cargas', 'M', 'SV', 4, null, null, 12, null, date '2024-01-10'),
  (3001, 'Serviço de montagem de gôndolas', 'P', 'SV', 4, '00000000', null, 0, null, date '2024-01-10')
on conflict do nothing;

insert into tresk_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao) values
  (1003, 'CX', 20), (1006, 'CX', 48), (1007, 'FD', 6), (1008, 'CX', 12), (1001, 'FD', 6)
on conflict do nothing;

insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_barra, codigo_unidade_medida, codigo_ncm, custo)
values
  (1, '10010', 1001, 'ARROZ TIPO 1 PANTANAL 5KG', 1, '7891234500019', 'PC', '10063021', null),
  (2, '10020', 1002, 'FEIJAO CARIOCA PANTANAL 1KG', 1, '7891234500026', 'PC', '07133319', null),
  (3, '10030', 1003, 'OLEO DE SOJA 900ML', 1, '7891234500033', 'UN', '15079011', null),
  (4, '10040', 1004, 'CAFE TORRADO E MOIDO 500G', 1, '7891234500040', 'PC', '09012100', null),
  (5, '10050', 1005, 'ACUCAR CRISTAL 2KG', 1, '7891234500057', 'PC', '17019900', null),
  (6, '10060', 1006, 'BISCOITO RECHEADO CHOCOLATE 140G', 1, '7891234500064', 'UN', '19053100', null),
  (7, '10070', 1007, 'REFRIGERANTE COLA 2L', 1, '7891234500071', 'UN', '22021000', null),
  (8, '10080', 1008, 'CERVEJA PILSEN LATA 350ML', 1, '7891234500088', 'UN', '22030000', null),
  (9, '10011', 1001, 'ARROZ TIPO 1 PANTANAL 5KG FARDO', 0, '7891234500095', 'FD', '10063021', null),
  (10, '90010', 3001, 'MONTAGEM DE GONDOLAS', 1, null, 'SV', '00000000', null)
on conflict do nothing;

insert into tresk_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) values
  (1, 1, 'Tabela de preços de atacado')
on conflict do nothing;
insert into tresk_ven.tabela_preco_item (sequencial_tabela_preco, sequencial_produto, data_vigencia, preco)
select 1, p.sequencial_produto, d.vigencia, round(m.custo_mercado * d.fator, 2)
  from tresk_ven.produto p
  join tresk_mat.material m on m.codigo_material = p.codigo_material and m.custo_mercado is not null
 cross join (values (date '2024-12-01', 1.30), (date '2025-07-01', 1.36)) as d(vigencia, fator)
 where p.principal = 1
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- CFOPs, document models, categories
------------------------------------------------------------------------------------------------

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, operacao_st_dief) values
  (1102, 'Compra para comercialização', 'E', 'DE', null),
  (2102, 'Compra para comercialização', 'E', 'FE', null),
  (1403, 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária', 'E', 'DE', '1'),
  (2403, 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária', 'E', 'FE', '1'),
  (1556, 'Compra de material para uso ou consumo', 'E', 'DE', null),
  (2556, 'Compra de material para uso ou consumo', 'E', 'FE', null),
  (1202, 'Devolução de venda de mercadoria adquirida ou recebida de terceiros', 'E', 'DE', null),
  (2202, 'Devolução de venda de mercadoria adquirida ou recebida de terceiros', 'E', 'FE', null),
  (1353, 'Aquisição de serviço de transporte por estabelecimento comercial', 'E', 'DE', null),
  (2353, 'Aquisição de serviço de transporte por estabelecimento comercial', 'E', 'FE', null),
  (1253, 'Compra de energia elétrica por estabelecimento comercial', 'E', 'DE', null),
  (5102, 'Venda de mercadoria adquirida ou recebida de terceiros', 'S', 'DE', null),
  (6102, 'Venda de mercadoria adquirida ou recebida de terceiros', 'S', 'FE', null),
  (6108, 'Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte', 'S', 'FE', null),
  (5405, 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituído', 'S', 'DE', '2'),
  (6403, 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituto', 'S', 'FE', '1'),
  (5202, 'Devolução de compra para comercialização', 'S', 'DE', null),
  (6202, 'Devolução de compra para comercialização', 'S', 'FE', null),
  (5933, 'Prestação de serviço tributado pelo ISSQN', 'S', 'DE', null),
  (5949, 'Outra saída de mercadoria ou prestação de serviço não especificado', 'S', 'DE', null),
  (7102, 'Venda de mercadoria adquirida ou recebida de terceiros', 'S', 'EX', null)
on conflict do nothing;

insert into tresk_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) values
  (1, '01', 'Nota Fiscal', 0),
  (2, '1B', 'Nota Fiscal Avulsa', 0),
  (3, '04', 'Nota Fiscal de Produtor', 0),
  (4, '55', 'Nota Fiscal Eletrônica', 1),
  (5, '65', 'Nota Fiscal de Consumidor Eletrônica', 1),
  (6, '57', 'Conhecimento de Transporte Eletrônico', 1),
  (7, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0),
  (8, '2D', 'Cupom Fiscal emitido por ECF', 0),
  (9, '59', 'Cupom Fiscal Eletrônico - CF-e SAT', 1),
  (10, '07', 'Nota Fiscal de Serviço de Transporte', 0),
  (11, '08', 'Conhecimento de Transporte Rodoviário de Cargas', 0),
  (12, '21', 'Nota Fiscal de Serviço de Comunicação', 0),
  (13, '22', 'Nota Fiscal de Serviço de Telecomunicação', 0),
  (14, '66', 'Nota Fiscal de Energia Elétrica Eletrônica', 1),
  (15, '67', 'Conhecimento de Transporte Eletrônico para Outros Serviços', 1)
on conflict do nothing;

-- Entry categories. Goods purchases and returns: C100 with items; use and consumption: C100
-- with items and the DIFAL adjustment code of MS; transport: D100; energy: C500 without items.
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, codigo_ajuste_dif_aliquota, nota_energia_eletrica,
       efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0220, efd_registro0400, efd_registro0450,
       efd_registroc100, efd_registroc110, efd_registroc113, efd_registroc170, efd_registroc190,
       efd_registroc500, efd_registroc590, efd_registrod100, efd_registrod190,
       registro_50, registro_54, registro_70, registro_75)
values
  (1, 'Compra para revenda', 1, 4, 'ent', 'com', null, 0, 1,1,1,1,1,1, 1,1,1,1,1, 0,0,0,0, 1,1,0,1),
  (2, 'Compra de material de uso e consumo', 1, 4, 'ent', 'uso', 'MS70000001', 0, 1,1,1,1,1,1, 1,1,1,1,1, 0,0,0,0, 1,1,0,1),
  (3, 'Devolução de venda', 1, 4, 'ent', 'dev', null, 0, 1,1,1,1,1,1, 1,1,1,1,1, 0,0,0,0, 1,1,0,1),
  (4, 'Aquisição de serviço de transporte', 1, 6, 'ent', 'fre', null, 0, 1,0,0,0,1,1, 0,0,0,0,0, 0,0,1,1, 0,0,1,0),
  (5, 'Energia elétrica', 1, 7, 'ent', 'ene', null, 1, 1,0,0,0,1,1, 0,0,0,0,0, 1,1,0,0, 1,0,0,0),
  (6, 'Remessa para conserto (fora dos livros)', 0, 4, 'ent', 'rem', null, 0, 0,0,0,0,0,0, 0,0,0,0,0, 0,0,0,0, 0,0,0,0)
on conflict do nothing;

insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0220, efd_registro0400,
       efd_registro0450, efd_registroc100, efd_registroc110, efd_registroc113, efd_registroc170, efd_registroc190,
       registro_50, registro_54, registro_75)
values
  (1, 'Venda de mercadorias', 1, 4, 'sai', 'ven', 1,1,1,1,1,1, 1,1,1,1,1, 1,1,1),
  (2, 'Venda ao consumidor (NFC-e)', 1, 5, 'sai', 'ven', 0,1,1,1,1,0, 1,0,0,0,1, 0,0,0),
  (3, 'Venda com substituição tributária', 1, 4, 'sai', 'ven', 1,1,1,1,1,1, 1,1,1,1,1, 1,1,1),
  (4, 'Devolução de compra', 1, 4, 'sai', 'dev', 1,1,1,1,1,1, 1,1,1,1,1, 1,1,1),
  (5, 'Prestação de serviço (NF-e conjugada)', 1, 4, 'sai', 'ser', 1,1,1,0,1,1, 1,1,0,1,1, 0,0,0),
  (6, 'Exportação', 1, 4, 'sai', 'exp', 1,1,1,1,1,1, 1,1,1,1,1, 1,1,1),
  (7, 'Remessa para demonstração (fora dos livros)', 0, 4, 'sai', 'rem', 0,0,0,0,0,0, 0,0,0,0,0, 0,0,0)
on conflict do nothing;

-- Warehouses, one per company of the demo.
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao)
select e.codigo_empresa, e.codigo_empresa, 'Depósito principal'
  from tresk_fis.empresa e
 where e.codigo_empresa between 1 and 4 or e.codigo_empresa between 21 and 24
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Document builders (session-local).
------------------------------------------------------------------------------------------------

\ir lib/documentos.sql

-- Internal ICMS rate of a state, and the interstate rate between two states (7% from the South
-- and Southeast but Espírito Santo to the other regions, else 12%).
create function pg_temp.aliq_interna(p_uf text) returns numeric
  language sql immutable as $$
  select case p_uf when 'SP' then 18 when 'PR' then 19.5 when 'GO' then 19 when 'RJ' then 20 when 'BA' then 20.5
                   else 17 end::numeric
$$;
create function pg_temp.aliq_inter(p_origem text, p_destino text) returns numeric
  language sql immutable as $$
  select case when p_origem in ('SP', 'PR', 'RS', 'SC', 'MG', 'RJ')
                   and p_destino not in ('SP', 'PR', 'RS', 'SC', 'MG', 'RJ') then 7 else 12 end::numeric
$$;

-- The generated documents of the companies p_empresas, months p_inicio to p_fim; the company's
-- NF-e numbers follow p_numero. Before 2016 a sale to a consumer of another state takes the
-- internal rate and no DIFAL, and before 2017 there are no NFC-e.
create function pg_temp.gera_documentos(p_empresas int[], p_inicio date, p_fim date, p_numero int default 1000)
  returns void
  language plpgsql as $$
declare
  c          record;
  v_mes      date;
  v_uf       text;
  v_int      numeric;
  v_serie    text;
  v_nfe      int;
  v_nfce     int;
  v_n        numeric;
  v_dia      int;
  v_cli      numeric;
  v_uf_cli   text;
  v_cfop     int;
  v_aliq     numeric;
  v_k        int;
  v_j        int;
  v_p        int;
  v_ultima_entrada numeric;
  v_ultima_saida   numeric;
  v_mes_idx  int;
  -- goods without ST: product codes, sale and purchase prices
  v_prod     text[] := array['10010', '10020', '10030', '10040', '10050', '10060'];
  v_venda    numeric[] := array[24.05, 8.06, 7.02, 19.37, 9.49, 2.73];
  v_custo    numeric[] := array[18.50, 6.20, 5.40, 14.90, 7.30, 2.10];
  v_locais   numeric[];
  v_fora     numeric[];
  v_forn     numeric[] := array[101, 103, 106, 107, 108];
begin
  perform setseed(case when p_numero = 1000 then 0.314 else p_numero / 10000.0 end);
  for c in select e.codigo_empresa, e.uf from tresk_fis.empresa e where e.codigo_empresa = any (p_empresas)
            order by e.codigo_empresa loop
    v_uf := c.uf;
    v_int := pg_temp.aliq_interna(v_uf);
    v_serie := case c.codigo_empresa when 2 then '2' else '1' end;
    v_nfe := p_numero;
    v_nfce := p_numero / 10;
    v_locais := case v_uf when 'MS' then array[201, 202] when 'SC' then array[210] when 'BA' then array[211]
                          when 'MT' then array[212, 206] else array[203] end;
    if c.codigo_empresa = 24 then
      v_locais := array[202, 201];
    end if;
    v_fora := case when v_uf = 'MS' then array[203, 204, 205, 206, 207] else array[201, 202, 204, 205, 207] end;
    v_mes_idx := 0;
    for v_mes in select generate_series(p_inicio, p_fim, interval '1 month')::date loop
      v_mes_idx := v_mes_idx + 1;
      continue when c.codigo_empresa = 3 and v_mes = date '2025-03-01';

      -- Entries: purchases for resale, in the state and from others.
      for v_k in 1 .. 4 loop
        v_cli := v_forn[1 + (v_k + v_mes_idx) % 5];
        select uf into v_uf_cli from tresk_ven.entidade where id_entidade = v_cli;
        v_aliq := case when v_uf_cli = v_uf then v_int else pg_temp.aliq_inter(v_uf_cli, v_uf) end;
        v_cfop := case when v_uf_cli = v_uf then 1102 else 2102 end;
        v_dia := 1 + (v_k * 6 + v_mes_idx) % 24;
        v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '55', '1', 10000 + nextval('tresk_nfe.sq_nota_fiscal') % 90000,
                           v_mes + v_dia - 1, 1, v_cli, p_entrada => v_mes + v_dia + (v_k % 3) - 1, p_modalidade_frete => 1);
        for v_j in 1 .. 1 + (v_k + v_mes_idx) % 3 loop
          v_p := 1 + (v_k + v_j * 2 + v_mes_idx) % 6;
          perform pg_temp.item(v_n, v_prod[v_p], v_cfop, 20 + floor(random() * 180)::int, v_custo[v_p], 0, v_aliq,
                               p_ipi => case when v_cli = 106 then 5 else 0 end);
        end loop;
        perform pg_temp.fecha(v_n);
        v_ultima_entrada := v_n;
      end loop;

      -- Drinks under ICMS ST, the supplier withholding it for the company's state.
      v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '55', '1', 10000 + nextval('tresk_nfe.sq_nota_fiscal') % 90000,
                         v_mes + 7, 1, 102, p_entrada => v_mes + 8, p_modalidade_frete => 0);
      perform pg_temp.item(v_n, '10070', case when v_uf = 'SP' then 1403 else 2403 end, 120 + floor(random() * 240)::int, 5.90, 10,
                           case when v_uf = 'SP' then 18 else pg_temp.aliq_inter('SP', v_uf) end, p_mva => 40, p_aliq_st => v_int);
      perform pg_temp.item(v_n, '10080', case when v_uf = 'SP' then 1403 else 2403 end, 240 + floor(random() * 480)::int, 2.80, 10,
                           case when v_uf = 'SP' then 18 else pg_temp.aliq_inter('SP', v_uf) end, p_mva => 45, p_aliq_st => v_int);
      perform pg_temp.fecha(v_n);

      -- Material for use and consumption from the South: the rate difference is owed.
      -- (a Santa Catarina company buys it from Rio Grande do Sul only)
      v_cli := case when v_mes_idx % 2 = 0 or v_uf = 'SC' then 104 else 105 end;
      v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '55', '1', 10000 + nextval('tresk_nfe.sq_nota_fiscal') % 90000,
                         v_mes + 11, 2, v_cli, p_entrada => v_mes + 12);
      perform pg_temp.item(v_n, 'M2001', 2556, 10 + floor(random() * 20)::int, 24.00, 0,
                           pg_temp.aliq_inter((select uf from tresk_ven.entidade where id_entidade = v_cli), v_uf),
                           p_difal_entrada => v_int, p_pis_cofins => false);
      perform pg_temp.item(v_n, 'M2002', 2556, 4 + floor(random() * 8)::int, 19.00, 0,
                           pg_temp.aliq_inter((select uf from tresk_ven.entidade where id_entidade = v_cli), v_uf),
                           p_difal_entrada => v_int, p_pis_cofins => false);
      perform pg_temp.fecha(v_n);

      -- Freight (CT-e) and electricity.
      v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '57', '1', 20000 + nextval('tresk_nfe.sq_nota_fiscal') % 90000,
                         v_mes + 9, 4, 109, p_entrada => v_mes + 9);
      perform pg_temp.item(v_n, 'M2006', case when v_uf = 'MS' then 1353 else 2353 end, 1,
                           200 + floor(random() * 600)::int, 0, 12, p_pis_cofins => false);
      perform pg_temp.fecha(v_n);
      v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '06', '1', 3000000 + nextval('tresk_nfe.sq_nota_fiscal') % 900000,
                         v_mes + 24, 5, case when v_uf = 'SP' then 111 else 110 end, p_entrada => v_mes + 26);
      perform pg_temp.item(v_n, 'M2005', 1253, 800 + floor(random() * 900)::int, 0.85, 90, p_pis_cofins => false);
      perform pg_temp.fecha(v_n);

      -- Exits: sales in the state and to other states.
      for v_k in 1 .. 8 loop
        if v_k % 2 = 1 then
          v_cli := v_locais[1 + (v_k / 2) % array_length(v_locais, 1)];
        else
          v_cli := v_fora[1 + (v_k / 2 + v_mes_idx) % array_length(v_fora, 1)];
        end if;
        select uf into v_uf_cli from tresk_ven.entidade where id_entidade = v_cli;
        v_aliq := case when v_uf_cli = v_uf then v_int else pg_temp.aliq_inter(v_uf, v_uf_cli) end;
        v_cfop := case when v_uf_cli = v_uf then 5102 else 6102 end;
        v_nfe := v_nfe + 1;
        v_dia := 1 + (v_k * 3 + v_mes_idx) % 26;
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + v_dia - 1, 1, v_cli,
                           p_situacao => case when v_k = 5 and v_mes_idx % 3 = 0 then 'C' else 'A' end,
                           p_modalidade_frete => 0);
        for v_j in 1 .. 1 + (v_k + v_mes_idx) % 3 loop
          v_p := 1 + (v_k * 2 + v_j + v_mes_idx) % 6;
          perform pg_temp.item(v_n, v_prod[v_p], v_cfop, 5 + floor(random() * 60)::int, v_venda[v_p], 0, v_aliq,
                               p_desconto => case when v_j = 1 and v_k = 3 then 5.00 else 0 end);
        end loop;
        perform pg_temp.fecha(v_n);
        v_ultima_saida := v_n;
      end loop;

      -- Drinks: as substitute to Paraná, or already withheld within São Paulo.
      v_nfe := v_nfe + 1;
      if v_uf = 'MS' then
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + 14, 3, 204, p_modalidade_frete => 0);
        perform pg_temp.item(v_n, '10070', 6403, 60 + floor(random() * 120)::int, 7.67, 10, 12, p_mva => 40, p_aliq_st => 19.5);
      else
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + 14, 3, v_locais[1], p_modalidade_frete => 0);
        perform pg_temp.item(v_n, '10080', 5405, 120 + floor(random() * 240)::int, 3.64, 60);
      end if;
      perform pg_temp.fecha(v_n);

      -- To a final consumer in Rio de Janeiro: DIFAL and poverty fund of the destination.
      v_nfe := v_nfe + 1;
      v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + 16, 1, 304, p_consumidor_final => 1);
      if v_mes >= date '2016-01-01' then
        perform pg_temp.item(v_n, v_prod[1 + v_mes_idx % 6], 6108, 2 + floor(random() * 6)::int, v_venda[1 + v_mes_idx % 6],
                             0, 12, p_difal_interna => 20, p_fcp => 2);
      else
        perform pg_temp.item(v_n, v_prod[1 + v_mes_idx % 6], 6108, 2 + floor(random() * 6)::int, v_venda[1 + v_mes_idx % 6],
                             0, v_int);
      end if;
      perform pg_temp.fecha(v_n);

      -- NFC-e at the counter.
      for v_k in 1 .. case when v_mes >= date '2017-01-01' then 3 else 0 end loop
        v_nfce := v_nfce + 1;
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '65', v_serie, v_nfce, v_mes + 2 + v_k * 5, 2,
                           case v_k when 1 then null else case when v_uf = 'SP' then 303 else 300 + v_k - 1 end end,
                           p_consumidor_final => 1, p_forma_pagamento => 0);
        for v_j in 1 .. v_k loop
          v_p := 1 + (v_k + v_j + v_mes_idx) % 6;
          perform pg_temp.item(v_n, v_prod[v_p], 5102, 1 + floor(random() * 4)::int, v_venda[v_p] + 1.00, 0, v_int);
        end loop;
        perform pg_temp.fecha(v_n);
      end loop;

      -- Return of the month's last purchase, part of its first item.
      if v_mes_idx % 4 = 1 then
        v_nfe := v_nfe + 1;
        select n.id_entidade_dest, e.uf into v_cli, v_uf_cli
          from tresk_nfe.nota_fiscal n join tresk_ven.entidade e on e.id_entidade = n.id_entidade_dest
         where n.id_nota_fiscal = v_ultima_entrada;
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + 25, 4, v_cli, p_finalidade => 4,
                           p_obs => 'Devolução de mercadoria com avaria.');
        perform pg_temp.item(v_n, i.codigo_produto, case when v_uf_cli = v_uf then 5202 else 6202 end,
                             greatest(1, floor(i.quantidade / 4)), i.valor_unitario, 0, i.aliquota_icms)
           from tresk_nfe.item_nota i where i.id_nota_fiscal = v_ultima_entrada and i.numero_item = 1;
        perform pg_temp.fecha(v_n);
        insert into tresk_nfe.nota_fiscal_devolucao values (v_n, v_ultima_entrada, v_cli);
      end if;

      -- A customer's return of the month's last sale.
      if v_mes_idx % 2 = 0 then
        select n.id_entidade_dest, e.uf into v_cli, v_uf_cli
          from tresk_nfe.nota_fiscal n join tresk_ven.entidade e on e.id_entidade = n.id_entidade_dest
         where n.id_nota_fiscal = v_ultima_saida;
        v_n := pg_temp.doc(null, c.codigo_empresa, 0, 1, '55', '1', 30000 + nextval('tresk_nfe.sq_nota_fiscal') % 60000,
                           v_mes + 26, 3, v_cli, p_entrada => v_mes + 27, p_finalidade => 4);
        perform pg_temp.item(v_n, i.codigo_produto, case when v_uf_cli = v_uf then 1202 else 2202 end,
                             greatest(1, floor(i.quantidade / 5)), i.valor_unitario, 0, i.aliquota_icms)
           from tresk_nfe.item_nota i where i.id_nota_fiscal = v_ultima_saida and i.numero_item = 1;
        perform pg_temp.fecha(v_n);
        insert into tresk_nfe.nota_fiscal_devolucao values (v_n, v_ultima_saida, v_cli);
      end if;

      -- Services of companies 1 and 4 (ISS, conjugated NF-e).
      if c.codigo_empresa in (1, 4) then
        v_nfe := v_nfe + 1;
        v_n := pg_temp.doc(null, c.codigo_empresa, 1, 0, '55', v_serie, v_nfe, v_mes + 19, 5, v_locais[1]);
        perform pg_temp.item(v_n, '90010', 5933, 1, 300 + floor(random() * 500)::int, 41);
        perform pg_temp.fecha(v_n);
      end if;

      -- Twice a year a number is voided without a document.
      if v_mes_idx % 6 = 2 then
        v_nfe := v_nfe + 1;
        insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
               indicador_operacao, data_criacao, justificativa)
        values (c.codigo_empresa * 1000 + v_mes_idx, c.codigo_empresa, v_serie, v_nfe, v_nfe, 1, v_mes + 20,
                'Salto de numeração');
      end if;
    end loop;

    -- An export in December 2025 (company 1).
    if c.codigo_empresa = 1 then
      v_nfe := v_nfe + 1;
      v_n := pg_temp.doc(null, 1, 1, 0, '55', v_serie, v_nfe, date '2025-12-10', 6, 209, p_modalidade_frete => 0);
      perform pg_temp.item(v_n, '10010', 7102, 800, 21.00, 41);
      perform pg_temp.fecha(v_n);
    end if;
  end loop;
end
$$;

------------------------------------------------------------------------------------------------
-- The documents, generated once.
------------------------------------------------------------------------------------------------

do $$
declare
  v_n numeric;
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal between 3001 and 3099) then
    return;
  end if;

  -- Opening stock of the goods, 30/11/2024, at market cost.
  insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
  select a.codigo_almoxarifado, m.codigo_material, date '2024-11-30', 'I', 500, round(500 * m.custo_mercado, 2)
    from tresk_mat.almoxarifado a
   cross join tresk_mat.material m
   where m.codigo_familia in (1, 2) and a.codigo_almoxarifado between 1 and 4;
  -- The same for the companies of Santa Catarina, Bahia and Mato Grosso, 31/10/2025.
  insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
  select a.codigo_almoxarifado, m.codigo_material, date '2025-10-31', 'I', 500, round(500 * m.custo_mercado, 2)
    from tresk_mat.almoxarifado a
   cross join tresk_mat.material m
   where m.codigo_familia in (1, 2) and a.codigo_almoxarifado between 21 and 23;
  -- Company 24 from the end of 2008.
  insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
  select a.codigo_almoxarifado, m.codigo_material, date '2008-12-31', 'I', 2000, round(2000 * m.custo_mercado, 2)
    from tresk_mat.almoxarifado a
   cross join tresk_mat.material m
   where m.codigo_familia in (1, 2) and a.codigo_almoxarifado = 24;

  ----------------------------------------------------------------------------------------------
  -- Company 3 (MS, internal rate 17%), March 2025: the hand-made set.
  ----------------------------------------------------------------------------------------------

  -- Exits
  -- 3001: sale in MS, two items, ICMS 17%.
  v_n := pg_temp.doc(3001, 3, 1, 0, '55', '1', 501, date '2025-03-03', 1, 201, p_obs => 'Pedido 8812 do cliente.');
  perform pg_temp.item(v_n, '10010', 5102, 10, 25.00, 0, 17, p_id => 30011);   -- 250.00, ICMS 42.50
  perform pg_temp.item(v_n, '10020', 5102, 20, 8.00, 0, 17, p_id => 30012);    -- 160.00, ICMS 27.20
  perform pg_temp.fecha(v_n);
  -- 3002: interstate sale to SP, 12%.
  v_n := pg_temp.doc(3002, 3, 1, 0, '55', '1', 502, date '2025-03-05', 1, 203);
  perform pg_temp.item(v_n, '10040', 6102, 50, 20.00, 0, 12, p_id => 30021);   -- 1000.00, ICMS 120.00
  perform pg_temp.fecha(v_n);
  -- 3003: interstate sale to a final consumer in RJ (DIFAL 20% - 12% and FCP 2%).
  v_n := pg_temp.doc(3003, 3, 1, 0, '55', '1', 503, date '2025-03-07', 1, 304, p_consumidor_final => 1);
  perform pg_temp.item(v_n, '10030', 6108, 10, 30.00, 0, 12, p_difal_interna => 20, p_fcp => 2, p_id => 30031);
  perform pg_temp.fecha(v_n);                                                   -- 300.00, ICMS 36.00, DIFAL 24.00, FCP 6.00
  -- 3004: ST sale to PR, MVA 40%, destination rate 19.5%.
  v_n := pg_temp.doc(3004, 3, 1, 0, '55', '1', 504, date '2025-03-10', 3, 204);
  perform pg_temp.item(v_n, '10070', 6403, 100, 5.00, 10, 12, p_mva => 40, p_aliq_st => 19.5, p_id => 30041);
  perform pg_temp.fecha(v_n);                                                   -- 500.00, ICMS 60.00, ST base 700.00, ST 76.50
  -- 3005: cancelled sale.
  v_n := pg_temp.doc(3005, 3, 1, 0, '55', '1', 505, date '2025-03-11', 1, 202, p_situacao => 'C');
  perform pg_temp.item(v_n, '10050', 5102, 10, 10.00, 0, 17, p_id => 30051);
  perform pg_temp.fecha(v_n);
  -- 3006: number 506 voided (the NF-e was never authorised); 507 voided without a document.
  v_n := pg_temp.doc(3006, 3, 1, 0, '55', '1', 506, date '2025-03-12', 1, 201, p_situacao => 'I');
  perform pg_temp.item(v_n, '10060', 5102, 10, 3.00, 0, 17, p_id => 30061);
  perform pg_temp.fecha(v_n);
  insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
         indicador_operacao, data_criacao, protocolo, justificativa)
  values (3001, 3, '1', 506, 507, 1, date '2025-03-12', '150250000003001', 'Falha na transmissão da numeração');
  -- 3007: denied NF-e.
  v_n := pg_temp.doc(3007, 3, 1, 0, '55', '1', 508, date '2025-03-13', 1, 202, p_situacao => 'G');
  perform pg_temp.item(v_n, '10050', 5102, 5, 10.00, 0, 17, p_id => 30071);
  perform pg_temp.fecha(v_n);
  -- 3008: NFC-e to a consumer, two items.
  v_n := pg_temp.doc(3008, 3, 1, 0, '65', '1', 91, date '2025-03-14', 2, 302, p_consumidor_final => 1, p_forma_pagamento => 0);
  perform pg_temp.item(v_n, '10060', 5102, 4, 3.50, 0, 17, p_id => 30081);     -- 14.00, ICMS 2.38
  perform pg_temp.item(v_n, '10030', 5102, 2, 8.00, 0, 17, p_id => 30082);     -- 16.00, ICMS 2.72
  perform pg_temp.fecha(v_n);
  -- 3009: return of purchase 3103 (in MS).
  v_n := pg_temp.doc(3009, 3, 1, 0, '55', '1', 509, date '2025-03-20', 4, 108, p_finalidade => 4,
                     p_obs => 'Devolução parcial da NF 7731 por avaria.');
  perform pg_temp.item(v_n, '10010', 5202, 4, 20.00, 0, 17, p_id => 30091);    -- 80.00, ICMS 13.60
  perform pg_temp.fecha(v_n);
  -- 3010: service in a conjugated NF-e (ISS, no ICMS).
  v_n := pg_temp.doc(3010, 3, 1, 0, '55', '1', 510, date '2025-03-24', 5, 201);
  perform pg_temp.item(v_n, '90010', 5933, 1, 450.00, 41, p_id => 30101);
  perform pg_temp.fecha(v_n);
  -- 3011: complementary NF-e of ICMS price difference of 3001.
  v_n := pg_temp.doc(3011, 3, 1, 0, '55', '1', 511, date '2025-03-25', 1, 201, p_finalidade => 2);
  perform pg_temp.item(v_n, '10010', 5102, 0, 0, 0, 17, p_id => 30111);
  update tresk_nfe.item_nota set total_item = 50.00, base_calculo_icms = 50.00, valor_icms = 8.50,
         base_calculo_pis = 50.00, valor_pis = 0.83, base_calculo_cofins = 50.00, valor_cofins = 3.80
   where id_item_nota = 30111;
  perform pg_temp.fecha(v_n);
  -- 3012: a shipment outside the tax books.
  v_n := pg_temp.doc(3012, 3, 1, 0, '55', '1', 512, date '2025-03-26', 7, 201);
  perform pg_temp.item(v_n, '10040', 5949, 2, 20.00, 41, p_id => 30121);
  perform pg_temp.fecha(v_n);
  insert into tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada, id_entidade)
  values (3011, 3001, 201);

  -- Entries
  -- 3101: purchase for resale from SP (7%), IPI 5% not credited.
  v_n := pg_temp.doc(3101, 3, 0, 1, '55', '1', 88123, date '2025-03-04', 1, 101, p_entrada => date '2025-03-06',
                     p_modalidade_frete => 0);
  perform pg_temp.item(v_n, '10010', 2102, 100, 15.00, 0, 7, p_ipi => 5, p_id => 31011); -- 1500.00, ICMS 105.00, IPI 75.00
  perform pg_temp.item(v_n, '10040', 2102, 40, 11.00, 0, 7, p_ipi => 5, p_id => 31012);  -- 440.00, ICMS 30.80, IPI 22.00
  perform pg_temp.fecha(v_n);
  -- 3102: use and consumption from PR (12%), DIFAL 17% - 12%.
  v_n := pg_temp.doc(3102, 3, 0, 1, '55', '1', 45120, date '2025-03-10', 2, 103, p_entrada => date '2025-03-11');
  perform pg_temp.item(v_n, 'M2001', 2556, 20, 25.00, 0, 12, p_difal_entrada => 17, p_pis_cofins => false, p_id => 31021);
  perform pg_temp.fecha(v_n);                                                   -- 500.00, ICMS 60.00, DIFAL 25.00
  -- 3103: purchase in MS, 17%.
  v_n := pg_temp.doc(3103, 3, 0, 1, '55', '1', 7731, date '2025-03-14', 1, 108, p_entrada => date '2025-03-17');
  perform pg_temp.item(v_n, '10010', 1102, 30, 20.00, 0, 17, p_id => 31031);   -- 600.00, ICMS 102.00
  perform pg_temp.fecha(v_n);
  insert into tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada, id_entidade)
  values (3009, 3103, 108);
  -- 3104: return of sale 3001, issued by the customer.
  v_n := pg_temp.doc(3104, 3, 0, 1, '55', '1', 3377, date '2025-03-18', 3, 201, p_entrada => date '2025-03-19',
                     p_finalidade => 4, p_obs => 'Devolução referente à NF 501.');
  perform pg_temp.item(v_n, '10020', 1202, 5, 8.00, 0, 17, p_id => 31041);     -- 40.00, ICMS 6.80
  perform pg_temp.fecha(v_n);
  insert into tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada, id_entidade)
  values (3104, 3001, 201);
  -- 3105: CT-e of the freight of 3101, carrier in MS, 12%.
  v_n := pg_temp.doc(3105, 3, 0, 1, '57', '1', 15501, date '2025-03-06', 4, 109, p_entrada => date '2025-03-06');
  perform pg_temp.item(v_n, 'M2006', 1353, 1, 350.00, 0, 12, p_pis_cofins => false, p_id => 31051);
  perform pg_temp.fecha(v_n);                                                   -- 350.00, ICMS 42.00
  -- 3106: a February purchase booked late.
  v_n := pg_temp.doc(3106, 3, 0, 1, '55', '1', 7702, date '2025-02-20', 1, 108, p_entrada => date '2025-03-21',
                     p_extemporanea => 1);
  perform pg_temp.item(v_n, '10050', 1102, 50, 7.00, 0, 17, p_id => 31061);    -- 350.00, ICMS 59.50
  perform pg_temp.fecha(v_n);
  -- 3107: electricity bill; a commercial establishment takes no credit.
  v_n := pg_temp.doc(3107, 3, 0, 1, '06', '1', 2250311, date '2025-03-28', 5, 110, p_entrada => date '2025-03-31');
  perform pg_temp.item(v_n, 'M2005', 1253, 1200, 0.85, 90, p_pis_cofins => false, p_id => 31071); -- 1020.00
  perform pg_temp.fecha(v_n);
  -- 3108: a repair shipment received, outside the tax books.
  v_n := pg_temp.doc(3108, 3, 0, 1, '55', '1', 610, date '2025-03-27', 6, 105);
  perform pg_temp.item(v_n, 'M2003', 1102, 10, 3.50, 41, p_pis_cofins => false, p_id => 31081);
  perform pg_temp.fecha(v_n);

  ----------------------------------------------------------------------------------------------
  -- Generated documents: companies 1 to 4, December 2024 to December 2025; the companies of
  -- Santa Catarina, Bahia and Mato Grosso, November 2025.
  ----------------------------------------------------------------------------------------------
  perform pg_temp.gera_documentos(array[1, 2, 3, 4], date '2024-12-01', date '2025-12-01');
  perform pg_temp.gera_documentos(array[21, 22, 23], date '2025-11-01', date '2025-11-01');
  -- Company 24, one month in the years of each EFD layout: March of 2009 to 2025 and September 2012.
  perform pg_temp.gera_documentos(array[24], x.m, x.m, 1000 + 100 * x.k::int)
     from unnest(array(select make_date(y, 3, 1) from generate_series(2009, 2025) y) || date '2012-09-01')
          with ordinality as x (m, k);
end
$$;
