#pragma once

// Company 60 (Campo Grande/MS), March 2025, period 960: a small set of documents, assets and
// participants that exercises the registration check, record 0015, the unit conversions, the
// items without NCM, the CIAP records and the inconsistency keys.
//
//   entities 9001..9005 (legal persons):
//     9001 SP, own registration "999" (rejected), documents with "123" (rejected)
//     9002 SP, own registration 112.457.891.030 (valid), documents with "456" (rejected)
//     9003 PE, own 032141840 (valid), documents with 123456797 (valid, but not its own)
//     9004 PE, own "777" (rejected), documents with 123456797 (valid)
//     9005 MS, own 287770010 (valid), documents with the same
//     9006 GO, exempt ("ISENTO"), documents with the same
//   96000 entry of 20/01/2025 from 108 (Arrozeira Pantaneira) of the item that became asset BEM-0001
//   96001..96004 purchases for resale from 9001..9004
//   96005 own-issued entry from 9001 (SP) with ICMS ST: the substitute registration "000" in SP
//   96006 own-issued entry from 9005 (MS) with ICMS ST: the company's own state
//   96008 purchase for resale from the exempt 9006
//   96007 purchase of material for use from 9005 with DIFAL, entry category without adjustment
//         code, with a book observation over two lines
//   96011 sale of 10030 in boxes (CX, 20 units), 96012 of 10070 in bundles (FD, 6) without GTIN,
//   96013 of 10010 in boxes (no conversion of material 1001) and of 10011 in bundles (FD, 6),
//   96014 of product 91010 and material 9102, both without NCM, 96015 a fiscal-printer coupon of
//   series "E1", which no point of sale of the company has (company 4's printer has it)
//   the accountant's office is the demo's (entity 150, Campo Grande/MS)
//   assets: BEM-0001 (main, instalment in March), BEM-0002 (part of BEM-0001, instalment in
//   March), BEM-0003 (instalment in February only)
inline const char* const kBloco0Fixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
       endereco, numero, bairro, cep, perfil_efd, gerar_registro_c197, gerar_registro_d197, gera_bloco_1400)
values (60, 'FIXTURE BLOCO ZERO LTDA', 'FIXTURE', 'J', '60123456000170', '286001233', 'MS', 'RUA FIXA', '10', 'CENTRO',
        '79002070', 'A', 1, 0, 0);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       atividade_preponderante, nome_contador, cpf_contador, crc_contador)
values (960, 60, 'P', 2025, 3, date '2025-03-01', date '2025-03-31', 2, 'CONTADORA FIXA', '1', '1');
update tresk_fis.apuracao_icms set id_entidade_escritorio = 150 where id_apuracao_icms = 960;

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
       endereco, numero, bairro, id_pais)
values (9001, 9001, 'Fornecedor Rejeitado Ltda', 'J', '11222333000181', '999', 'SP', '01310100', 'Rua A', '1', 'Bela Vista', 1),
       (9002, 9002, 'Fornecedor Corrigido Ltda', 'J', '22333444000181', '112.457.891.030', 'SP', '01310100', 'Rua B', '2', 'Bela Vista', 1),
       (9003, 9003, 'Distribuidora Recife Ltda', 'J', '33444555000181', '032141840', 'PE', null, 'Rua C', '3', 'Boa Vista', 1),
       (9004, 9004, 'Comercial Olinda Ltda', 'J', '44555666000181', '777', 'PE', null, 'Rua D', '4', 'Carmo', 1),
       (9005, 9005, 'Atacado Campo Grande Ltda', 'J', '55666777000181', '287770010', 'MS', '79040000', 'Rua E', '5', 'Centro', 1),
       (9006, 9006, 'Mercearia Goiana Ltda', 'J', '66777888000181', 'ISENTO', 'GO', null, 'Rua F', '6', 'Setor Central', 1);

insert into tresk_fis.substituto_tributario (id_st, codigo_empresa, uf, inscricao_estadual) values (60, 60, 'SP', '000');

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia, codigo_ncm,
       aliquota_icms_interno, data_cadastro, id_tipo_item_efd)
values (9101, 'Produto sem classificacao', 'P', 'UN', 1, null, 17, date '2025-01-02', null),
       (9102, 'Servico de limpeza', 'M', 'UN', 4, null, null, date '2025-01-02', 10);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, codigo_barra,
       codigo_unidade_medida, codigo_ncm)
values (9101, '91010', 9101, 'PRODUTO SEM NCM', 1, null, 'UN', null);

-- Documents: header (entity data as the NF-e carries them), then items.
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd, serie,
       numero_documento, data_emissao, data_saida_entrada, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest,
       inscricao_estadual_dest, uf_dest)
select v.id, 60, v.tipo, v.emitente, m.id_modelo_documento_efd, v.serie, v.numero, v.emissao, v.emissao, v.categoria,
       case v.tipo when 0 then 'EN' else 'NF' end, e.id_entidade, e.tipo_entidade, e.cpf_cnpj,
       coalesce(v.ie, e.rg_inscricao), e.uf
  from (values
    (96000, 0, 1, '55', '1', 5000, date '2025-01-20', 1, 108, null),
    (96001, 0, 1, '55', '1', 5001, date '2025-03-05', 1, 9001, '123'),
    (96002, 0, 1, '55', '1', 5002, date '2025-03-06', 1, 9002, '456'),
    (96003, 0, 1, '55', '1', 5003, date '2025-03-07', 1, 9003, '123456797'),
    (96004, 0, 1, '55', '1', 5004, date '2025-03-08', 1, 9004, '123456797'),
    (96005, 0, 0, '55', '1', 5005, date '2025-03-10', 1, 9001, '123'),
    (96006, 0, 0, '55', '1', 5006, date '2025-03-11', 1, 9005, null),
    (96007, 0, 1, '55', '1', 7007, date '2025-03-12', 1, 9005, null),
    (96008, 0, 1, '55', '1', 5008, date '2025-03-09', 1, 9006, null),
    (96011, 1, 0, '55', '1', 11, date '2025-03-15', 1, 9005, null),
    (96012, 1, 0, '55', '1', 12, date '2025-03-16', 1, 9005, null),
    (96013, 1, 0, '55', '1', 13, date '2025-03-17', 1, 9005, null),
    (96014, 1, 0, '55', '1', 14, date '2025-03-18', 1, 9005, null),
    (96015, 1, 0, '2D', 'E1', 77, date '2025-03-19', 2, null, null)
  ) as v(id, tipo, emitente, modelo, serie, numero, emissao, categoria, entidade, ie)
  join tresk_fis.modelo_documento_efd m on m.codigo = v.modelo
  left join tresk_ven.entidade e on e.id_entidade = v.entidade;

insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao, ncm,
       cest, gtin, codigo_natureza_operacao, unidade_medida, quantidade, total_item, aliquota_icms, aliquota_icms_st,
       diferencial_aliquota_icms)
select v.id, v.nota, v.numero, p.codigo_produto, case when p.codigo_produto is null then m.codigo_material end,
       coalesce(p.descricao, upper(m.nome)), m.codigo_ncm, m.codigo_cest, v.gtin, v.cfop, v.unidade, 10, 100.00, v.aliquota,
       v.aliquota_st, v.difal
  from (values
    (960001, 96000, 1, null, 2003, 1556, 'UN', null, 17, null, null),
    (960011, 96001, 1, '10010', null, 2102, 'PC', '7891234500019', 7, null, null),
    (960021, 96002, 1, '10020', null, 2102, 'PC', '7891234500026', 7, null, null),
    (960031, 96003, 1, '10040', null, 2102, 'PC', '7891234500040', 12, null, null),
    (960041, 96004, 1, '10050', null, 2102, 'PC', '7891234500057', 12, null, null),
    (960051, 96005, 1, '10070', null, 2403, 'UN', '7891234500071', 7, 18, null),
    (960061, 96006, 1, '10080', null, 1403, 'UN', '7891234500088', 17, 17, null),
    (960071, 96007, 1, null, 2001, 1556, 'RS', null, 12, null, 5),
    (960081, 96008, 1, '10040', null, 2102, 'PC', '7891234500040', 12, null, null),
    (960111, 96011, 1, '10030', null, 5102, 'CX', '7891234500033', 17, null, null),
    (960121, 96012, 1, '10070', null, 5102, 'FD', 'SEM GTIN', 17, null, null),
    (960131, 96013, 1, '10010', null, 5102, 'CX', null, 17, null, null),
    (960132, 96013, 2, '10011', null, 5102, 'FD', '7891234500095', 17, null, null),
    (960141, 96014, 1, '91010', null, 5102, 'UN', null, 17, null, null),
    (960142, 96014, 2, null, 9102, 5933, 'UN', null, 0, null, null),
    (960151, 96015, 1, '10060', null, 5102, 'UN', '7891234500064', 17, null, null)
  ) as v(id, nota, numero, produto, material, cfop, unidade, gtin, aliquota, aliquota_st, difal)
  left join tresk_ven.produto p on p.codigo_produto = v.produto
  join tresk_mat.material m on m.codigo_material = coalesce(p.codigo_material, v.material);

insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
select n.id_nota_fiscal, n.id_nota_fiscal, 60, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest, n.data_emissao
  from tresk_nfe.nota_fiscal n where n.codigo_empresa = 60 and n.tipo_documento = 0;
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material, quantidade)
select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, coalesce(i.codigo_material, p.codigo_material), i.quantidade
  from tresk_nfe.item_nota i
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.codigo_empresa = 60 and n.tipo_documento = 0
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto;
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
       sequencial_categoria_pedido, id_entidade, data_emissao)
select n.id_nota_fiscal, n.id_nota_fiscal, 60, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest, n.data_emissao
  from tresk_nfe.nota_fiscal n where n.codigo_empresa = 60 and n.tipo_documento = 1;

insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, serie_nota) values (960, 4, 'E1');

insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (960071, 96007, 'Linha um' || chr(13) || chr(10) || 'Linha dois');

-- Assets, their category, account and cost centre, and the CIAP ledger.
insert into tresk_fis.conta_contabil (codigo_conta_contabil, conta, classificacao, descricao, grupo_contas, data_criacao)
values (6001, '6001', '1.2.03.01', 'Máquinas e  equipamentos', '01', date '2024-01-02'),
       (6002, '6002', '1.2.03', 'Imobilizado', '01', date '2024-01-02'),
       (6003, '6003', '1.2.04', 'Instrumentos', '01', date '2024-01-02');
insert into tresk_fis.categoria (id_categoria, descricao, codigo_conta_aquisicao)
values (60, 'Máquinas', 6001), (61, 'Instrumentos', 6003);
insert into tresk_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, data_criacao)
values ('CC60', 'Centro de custo da fábrica', 1, date '2024-02-01'), ('CC61', 'Laboratório', 1, null);
insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, data_aquisicao, sequencial_item_entrada,
       codigo_objeto_custo, observacao_local, vida_util)
values (9601, 'BEM-0001', 60, 'Empilhadeira elétrica', 60, date '2025-01-20', 960001, 'CC60',
        'Movimentação de cargas no depósito', 10),
       (9602, 'BEM-0002', 60, 'Bateria da empilhadeira', 60, date '2025-01-20', null, 'CC60', null, 2.5),
       (9603, 'BEM-0003', 60, 'Balança antiga', 61, date '2020-05-10', null, 'CC61', 'Expedição', 5);
insert into tresk_fis.bem_agregado (id_bem_agregado, id_bem, id_agregado) values (9601, 9601, 9602);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (96011, 9601, 3, date '2025-03-31', 12.5, 1),
       (96012, 9602, 3, date '2025-03-31', 2.1, 1),
       (96013, 9603, 5, date '2025-02-28', 3.3, 1);
)SQL";
