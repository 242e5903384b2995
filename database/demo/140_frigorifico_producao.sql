-- Demo production month of a meat-packing plant: company 14, FRIGORIFICO BOI DO CERRADO, in
-- Campo Grande (MS), period 1401 of March 2026 with block K in the complete layout, one
-- document per month (tipo_doc_bloco_k 0). The company is nobody's group and no demo user
-- works with it, so the other demo figures stay as they are.
--
-- March 2026, by production order (tresk_pcp.tabela_pcp):
--   140101 slaughter line 1401, 02/03: slaughter lot 1401 of 4 heads (cattle BOI), carcasses
--          of 258 + 260 + 253 + 259 = 1030 kg (CARC); cost order 10
--   140104 offal, same line and day, programmed after the slaughter: liver FIGA 20 kg in a
--          slaughter-yield lot; cost order 20
--   140102 quartering 03/03: each carcass gives a hindquarter lot of 155 kg (TRAS, 620) and a
--          forequarter lot of 102.5 kg (DIAN, 410)
--   140103 deboning line 1402, 04/03 to 05/03: TRAS 600 kg weighed in; cuts CORT 600 kg plus
--          a leftover lot of 10 kg; 150 vacuum bags (M1410) requisitioned
--   140105 deboning 10/03 to 11/03: DIAN 400 kg weighed in; CORT 400 kg; 100 bags
--          (for the month: CORT 1010 - 10 = 1000 from TRAS 600 and DIAN 400)
--   140106 reprocessing 12/03: CORT 52 kg weighed in, CORT 50 kg out, 5 bags
--   140108 joint production 16/03: FIGA 15 kg and CORA 8 kg, 20 bags
--   140107 processing by another party (line 1403), closed 20/03: HAMB 300 kg; the return
--          note books CORT 310 kg used (CORT is a listed substitute of DIAN in HAMB's sheet)
--   140109 joint processing by another party, closed 25/03: HAMB 80 and LING 120 kg; the
--          return note books DIAN 210 kg
--   140110 reclassification 18/03: TRAS into DIAN, 15 kg
--   transformation 1401 closed 22/03: DIAN into CORT, 12 kg
--
-- Stock at 31/03/2026 (tresk_mat.movimento_estoque): TRAS 5, DIAN 13, CORT 1210, FIGA 0.0004,
-- HAMB 380, LING 120, bags 725 own and 50 with the carrier 109; CARC and BOI end at 0 and
-- CORA at -2. Safe to apply again.

set local role tresk;

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, ramo_atividade, perfil_efd)
values (14, 'FRIGORIFICO BOI DO CERRADO LTDA', 'BOI DO CERRADO', 'J', '38517264000190', '285193074', 'MS',
        'AVENIDA CEARA', '3100', 'JARDIM DOS ESTADOS', '79040000', 'IND', 'A')
on conflict (codigo_empresa) do nothing;

insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     nome_contador, cpf_contador, crc_contador, atividade_preponderante,
                                     gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k)
values (1401, 14, 'P', 2026, 3, date '2026-03-01', date '2026-03-31',
        'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 0, 1, 0, 0)
on conflict (id_apuracao_icms) do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm,
                                id_tipo_item_efd, data_cadastro)
values
  (1401, 'Bovino vivo para abate', 'P', 'UN', '01022990', 2, date '2025-01-10'),
  (1402, 'Carcaça bovina', 'P', 'KG', '02012020', 4, date '2025-01-10'),
  (1403, 'Traseiro bovino', 'P', 'KG', '02012020', 4, date '2025-01-10'),
  (1404, 'Dianteiro bovino', 'P', 'KG', '02012020', 4, date '2025-01-10'),
  (1405, 'Cortes bovinos desossados', 'P', 'KG', '02013000', 5, date '2025-01-10'),
  (1406, 'Fígado bovino', 'P', 'KG', '02062200', 6, date '2025-01-10'),
  (1407, 'Hambúrguer bovino', 'P', 'KG', '16025000', 5, date '2025-01-10'),
  (1408, 'Coração bovino', 'P', 'KG', '02062990', 6, date '2025-01-10'),
  (1409, 'Linguiça bovina', 'P', 'KG', '16010000', 5, date '2025-01-10'),
  (1410, 'Embalagem a vácuo 30 x 40 cm', 'M', 'UN', '39232190', 3, date '2025-01-10')
on conflict do nothing;

insert into tresk_pcp.familia (id_familia, descricao, ordem_custo) values
  (1401, 'Bovinos', 10), (1402, 'Miúdos bovinos', 20)
on conflict do nothing;

insert into tresk_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento) values
  (1401, 'Gado em pé', 1401, null), (1402, 'Carcaças', 1401, null), (1403, 'Quartos', 1401, null),
  (1404, 'Cortes', 1401, null), (1405, 'Miúdos', 1402, 'P'), (1406, 'Industrializados', 1401, null)
on conflict do nothing;

insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida, id_grupo, movimentacao_producao)
values
  (1401, 'BOI', 1401, 'Bovino vivo para abate', 1, 'UN', 1401, null),
  (1402, 'CARC', 1402, 'Carcaça bovina', 1, 'KG', 1402, null),
  (1403, 'TRAS', 1403, 'Traseiro bovino', 1, 'KG', 1403, null),
  (1404, 'DIAN', 1404, 'Dianteiro bovino', 1, 'KG', 1403, null),
  (1405, 'CORT', 1405, 'Cortes bovinos desossados', 1, 'KG', 1404, null),
  (1406, 'FIGA', 1406, 'Fígado bovino', 1, 'KG', 1405, null),
  (1407, 'HAMB', 1407, 'Hambúrguer bovino', 1, 'KG', 1406, 'M'),
  (1408, 'CORA', 1408, 'Coração bovino', 1, 'KG', 1405, null),
  (1409, 'LING', 1409, 'Linguiça bovina', 1, 'KG', 1406, 'M')
on conflict do nothing;

-- The cattle slaughtered feed the carcasses and the offal; the quarters (and the cuts
-- reprocessed) feed the cuts.
insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values
  (1402, 1401), (1405, 1401), (1404, 1403), (1404, 1404), (1404, 1405)
on conflict do nothing;

insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento, sequencial_produto)
values (1401, 'Bovino', 1401, 1402)
on conflict do nothing;

insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (1401, 14, 'Câmara fria', 0, null), (1402, 14, 'Almoxarifado de insumos', 0, null),
       (1403, 14, 'Embalagens no armazém da transportadora', 1, 109)
on conflict do nothing;

insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (1401, 14, 'Abate', 'A'), (1402, 14, 'Desossa', 'D'), (1403, 14, 'Industrialização por terceiros', 'B')
on conflict do nothing;

insert into tresk_pcp.parametro_lote (id_parametro_lote, descricao, origem, rendimento, sobra_producao) values
  (1401, 'Produção', 'P', 0, 0), (1402, 'Rendimento de abate', 'M', 1, 0), (1403, 'Sobra de desossa', 'P', 1, 1)
on conflict do nothing;

insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
                                  producao_conjunta, id_linha_producao, id_familia)
values
  (140101, timestamp '2026-03-02 06:00', timestamp '2026-03-02 17:00', 'P', 'M', 0, 1401, 1401),
  (140104, timestamp '2026-03-02 07:00', timestamp '2026-03-02 17:30', 'P', 'M', 0, 1401, 1402),
  (140102, timestamp '2026-03-03 06:00', timestamp '2026-03-03 15:00', 'P', null, 0, 1401, 1401),
  (140103, timestamp '2026-03-04 06:00', timestamp '2026-03-05 16:00', 'P', null, 0, 1402, 1401),
  (140105, timestamp '2026-03-10 06:00', timestamp '2026-03-11 16:00', 'P', null, null, 1402, 1401),
  (140106, timestamp '2026-03-12 06:00', timestamp '2026-03-12 14:00', 'R', null, 0, 1402, 1401),
  (140108, timestamp '2026-03-16 06:00', timestamp '2026-03-16 12:00', 'P', null, 1, 1401, 1402),
  (140107, timestamp '2026-03-13 08:00', timestamp '2026-03-20 10:00', 'P', 'B', 0, 1403, 1401),
  (140109, timestamp '2026-03-18 08:00', timestamp '2026-03-25 10:00', 'P', 'B', 1, 1403, 1401),
  (140110, timestamp '2026-03-18 09:00', timestamp '2026-03-18 10:00', 'C', null, 0, 1402, 1401)
on conflict do nothing;

insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values
  (140101, 140101, 1402), (140104, 140104, 1406), (140102, 140102, 1403), (140103, 140103, 1405),
  (140105, 140105, 1405), (140106, 140106, 1405), (140108, 140108, 1406), (140107, 140107, 1407),
  (140109, 140109, 1407), (140110, 140110, 1403)
on conflict do nothing;

insert into tresk_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzida)
values
  (140103, 140103, 1405, 600), (140105, 140105, 1405, 400), (140106, 140106, 1405, 50),
  (140107, 140107, 1407, 300), (140191, 140109, 1407, 80), (140192, 140109, 1409, 120),
  (140110, 140110, 1404, 15)
on conflict do nothing;

insert into tresk_pec.lote_abate (id_lote_abate, id_linha_producao, id_especie_gado, data, data_encerramento,
                                  usuario_encerramento)
values (1401, 1401, 1401, date '2026-03-02', timestamp '2026-03-02 17:00', 'FISCAL')
on conflict do nothing;

insert into tresk_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) values
  (140101, 1401, 130, 128), (140102, 1401, 131, 129), (140103, 1401, 127, 126), (140104, 1401, 130, 129)
on conflict do nothing;

insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto,
                                    codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao,
                                    peso, quantidade)
values
  (1401001, 140104, null, 1406, 1401, 1402, 'PRD', timestamp '2026-03-02 15:00', 20, 1),
  (1401011, 140102, null, 1403, 1401, 1401, 'PRD', timestamp '2026-03-03 09:00', 155, 1),
  (1401012, 140102, null, 1403, 1401, 1401, 'PRD', timestamp '2026-03-03 09:10', 155, 1),
  (1401013, 140102, null, 1403, 1401, 1401, 'PRD', timestamp '2026-03-03 09:20', 155, 1),
  (1401014, 140102, null, 1403, 1401, 1401, 'PRD', timestamp '2026-03-03 09:30', 155, 1),
  (1401021, 140102, null, 1404, 1401, 1401, 'PRD', timestamp '2026-03-03 10:00', 102.5, 1),
  (1401022, 140102, null, 1404, 1401, 1401, 'PRD', timestamp '2026-03-03 10:10', 102.5, 1),
  (1401023, 140102, null, 1404, 1401, 1401, 'PRD', timestamp '2026-03-03 10:20', 102.5, 1),
  (1401024, 140102, null, 1404, 1401, 1401, 'PRD', timestamp '2026-03-03 10:30', 102.5, 1),
  (1401031, 140103, 140103, 1405, 1401, 1401, 'PRD', timestamp '2026-03-05 15:00', 600, 40),
  (1401032, 140103, 140103, 1405, 1401, 1403, 'PRD', timestamp '2026-03-05 15:30', 10, 1),
  (1401051, 140105, 140105, 1405, 1401, 1401, 'PRD', timestamp '2026-03-11 15:00', 400, 27),
  (1401061, 140106, 140106, 1405, 1401, 1401, 'REP', timestamp '2026-03-12 13:00', 50, 4),
  (1401081, 140108, null, 1406, 1401, 1402, 'PRD', timestamp '2026-03-16 11:00', 15, 1),
  (1401082, 140108, null, 1408, 1401, 1402, 'PRD', timestamp '2026-03-16 11:10', 8, 1),
  (1401101, 140110, 140110, 1404, 1401, 1401, 'PRD', timestamp '2026-03-18 10:00', 15, 1),
  (1401111, null, null, 1405, 1401, 1401, 'TRF', timestamp '2026-03-22 10:00', 12, 1)
on conflict do nothing;

insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values
  (1401011, 140101, 1401011), (1401012, 140102, 1401012), (1401013, 140103, 1401013), (1401014, 140104, 1401014),
  (1401021, 140101, 1401021), (1401022, 140102, 1401022), (1401023, 140103, 1401023), (1401024, 140104, 1401024)
on conflict do nothing;

insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,
                                       data_pesagem, peso)
values
  (1401031, 140103, 1403, 1401011, timestamp '2026-03-04 07:00', 300),
  (1401032, 140103, 1403, 1401012, timestamp '2026-03-04 08:00', 300),
  (1401033, 140103, 1405, 1401032, timestamp '2026-03-05 15:30', 10),
  (1401051, 140105, 1404, 1401021, timestamp '2026-03-10 07:00', 200),
  (1401052, 140105, 1404, 1401022, timestamp '2026-03-11 07:00', 200),
  (1401061, 140106, 1405, 1401031, timestamp '2026-03-12 07:00', 52)
on conflict do nothing;

insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values
  (1405, 1405), (1406, 1406), (1407, 1407), (1408, 1408)
on conflict do nothing;
insert into tresk_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material) values
  (14051, 1405, 1410), (14071, 1407, 1404), (14072, 1407, 1410)
on conflict do nothing;
insert into tresk_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values
  (14071, 1405)
on conflict do nothing;

insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
                                  data_atendimento)
values
  (140103, 140103, 1405, 1402, timestamp '2026-03-05 07:00'),
  (140105, 140105, 1405, 1402, timestamp '2026-03-11 07:00'),
  (140106, 140106, 1405, 1402, timestamp '2026-03-12 07:00'),
  (140108, 140108, 1406, 1402, timestamp '2026-03-16 07:00')
on conflict do nothing;
insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade_retirada)
values (140103, 140103, 1410, 150), (140105, 140105, 1410, 100), (140106, 140106, 1410, 5),
       (140108, 140108, 1410, 20)
on conflict do nothing;

-- Returns of the processing by another party (outside the books).
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,
                                    sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada)
values (1401, 14, 5501, '1', 6, 109, date '2026-03-20', date '2026-03-20', date '2026-03-20'),
       (1402, 14, 5502, '1', 6, 109, date '2026-03-25', date '2026-03-25', date '2026-03-25')
on conflict do nothing;
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
                                    valor_unitario, codigo_almoxarifado, aplicacao_direta)
values (1401, 1401, 1405, 310, 0, 1401, 0), (1402, 1402, 1404, 210, 0, 1401, 0)
on conflict do nothing;
insert into tresk_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)
values (140107, 1401, 'A'), (140109, 1402, 'A')
on conflict do nothing;

insert into tresk_pcp.transformacao_produto (id_transformacao_produto, produto_origem, produto_destino,
                                             codigo_almoxarifado, data_fechamento)
values (1401, 1404, 1405, 1401, timestamp '2026-03-22 11:00')
on conflict do nothing;
insert into tresk_pcp.transformacao_produto_item (id_transformacao_produto_item, id_transformacao_produto,
                                                  id_lote_entrada)
values (1401, 1401, 1401111)
on conflict do nothing;

-- Stock movements of the month.
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade)
select v.almox, v.material, v.data, v.origem, v.qtd
  from (values
    (1401, 1401, date '2026-03-01', 'E', 4), (1401, 1401, date '2026-03-02', 'S', -4),
    (1401, 1402, date '2026-03-02', 'E', 1030), (1401, 1402, date '2026-03-03', 'S', -1030),
    (1401, 1403, date '2026-03-03', 'E', 620), (1401, 1403, date '2026-03-04', 'S', -600),
    (1401, 1403, date '2026-03-18', 'S', -15),
    (1401, 1404, date '2026-03-03', 'E', 410), (1401, 1404, date '2026-03-10', 'S', -400),
    (1401, 1404, date '2026-03-18', 'E', 15), (1401, 1404, date '2026-03-22', 'S', -12),
    (1401, 1405, date '2026-02-28', 'I', 200), (1401, 1405, date '2026-03-05', 'E', 600),
    (1401, 1405, date '2026-03-11', 'E', 400), (1401, 1405, date '2026-03-12', 'S', -52),
    (1401, 1405, date '2026-03-12', 'E', 50), (1401, 1405, date '2026-03-22', 'E', 12),
    (1401, 1406, date '2026-03-02', 'E', 20), (1401, 1406, date '2026-03-16', 'E', 15),
    (1401, 1406, date '2026-03-27', 'S', -34.9996),
    (1401, 1408, date '2026-03-16', 'E', 8), (1401, 1408, date '2026-03-27', 'S', -10),
    (1401, 1407, date '2026-03-20', 'E', 300), (1401, 1407, date '2026-03-25', 'E', 80),
    (1401, 1409, date '2026-03-25', 'E', 120),
    (1402, 1410, date '2026-02-28', 'I', 1000), (1402, 1410, date '2026-03-31', 'S', -275),
    (1403, 1410, date '2026-02-28', 'I', 50),
    (1401, 1405, date '2026-04-02', 'S', -100)
  ) as v(almox, material, data, origem, qtd)
 where not exists (select 1 from tresk_mat.movimento_estoque m
                    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado
                   where a.codigo_empresa = 14);

-- The windows draw the next period ids from the sequence: move it past the plant's period.
do $$
begin
  if (select case when is_called then last_value + 1 else last_value end from tresk_fis.sq_apuracao_icms) <= 1401 then
    perform setval('tresk_fis.sq_apuracao_icms', 1401);
  end if;
end
$$;
