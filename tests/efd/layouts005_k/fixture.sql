-- Production month of the block K tests of layout 009: July 2026 of company 2759, a meat plant
-- with stock in its own cold room and in a partner's warehouse, a deboning order with its
-- weighings, a leftover, a quartered carcass and a requisition, a slaughter order making
-- by-products, a ledger transformation of live cattle into carcass, and a schedule processed by
-- a third party. Company 2758 files the same month without block K. KTest.cpp works the
-- expected lines out from these rows.

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd)
values (2759, 'FRIGORIFICO SERRA AZUL LTDA', 'SERRA AZUL', 'J', '11222333000181', '280275903', 'MS',
        'RUA DOM AQUINO', '1500', 'CENTRO', '79002070', 'A'),
       (2758, 'ATACADO SERRA AZUL LTDA', 'ATACADO', 'J', '11222333000262', '280275806', 'MS',
        'RUA DOM AQUINO', '1510', 'CENTRO', '79002070', 'A');

insert into tresk_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)
select 27590, '000', 'ICMS a recolher'
 where not exists (select 1 from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, saldo_devedor,
       deducao, imposto_recolher, saldo_credor_transportar, data_vencimento_recolher, codigo_receita_efd,
       id_tabela_obrigacao_icms, gera_bloco_k)
select x.id, x.empresa, 'P', 2026, 7, date '2026-07-01', date '2026-07-31', 0, 0, 0, 0, 0, 0, 0, 0, 0,
       date '2026-08-10', '046-2',
       (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'), x.k
  from (values (275901, 2759, 1), (275801, 2758, 0)) x(id, empresa, k);

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, id_tipo_item_efd)
select x.codigo, x.nome, x.tipo, x.unidade, t.id_tipo_item_efd
  from (values (27591, 'CARCACA BOVINA', 'P', 'KG', '04'), (27592, 'FILME PLASTICO', 'M', 'UN', '01'),
               (27593, 'CORTE DESOSSADO', 'P', 'KG', '04'), (27594, 'DIANTEIRO', 'P', 'KG', '04'),
               (27595, 'MIUDOS BOVINOS', 'P', 'KG', '04'), (27596, 'BOI VIVO', 'P', 'KG', '01')) x(codigo, nome, tipo, unidade, efd)
  join tresk_fis.tipo_item_efd t on t.codigo_tipo_efd = x.efd;
insert into tresk_pcp.familia (id_familia, descricao, ordem_custo) values (27591, 'DESOSSA', 5), (27592, 'ABATE', 1);
insert into tresk_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento) values
  (27591, 'CORTES', 27591, 'P'), (27592, 'MIUDOS', 27592, null);
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
       movimentacao_producao, id_grupo, rendimento_padrao, rendimento_composto) values
  (27591, '27591', 27591, 'CARCACA BOVINA', 'KG', 'A', null, null, null),
  (27593, '27593', 27593, 'CORTE DESOSSADO', 'KG', 'A', 27591, 80, 0),
  (27594, '27594', 27594, 'DIANTEIRO', 'KG', 'A', null, null, null),
  (27595, '27595', 27595, 'MIUDOS BOVINOS', 'KG', 'A', 27592, null, null),
  (27596, '27596', 27596, 'BOI VIVO', 'KG', 'A', null, null, null);
-- The cut is made from carcass and forequarter; the by-products from live cattle.
insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values
  (27591, 27591), (27591, 27594), (27592, 27596);
insert into tresk_pcp.familia_materia_prima (id_familia, codigo_material) values (27591, 27593);
-- Bills of materials: the cut's carcass may be replaced by forequarter.
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (27591, 27593), (27592, 27595);
insert into tresk_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material) values (27591, 27591, 27591);
insert into tresk_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values (27591, 27594);

-- Stock: carcass in both warehouses, film only at the partner, forequarter at zero, the cut
-- below zero.
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada) values
  (27591, 2759, 'CAMARA FRIA', 0, null), (27592, 2759, 'DEPOSITO DO PARCEIRO', 1, 108);
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade) values
  (27591, 27591, date '2026-06-30', 'I', 200.5), (27591, 27591, date '2026-07-10', 'S', -50),
  (27591, 27591, date '2026-08-02', 'S', -100), (27592, 27591, date '2026-07-03', 'E', 10),
  (27592, 27592, date '2026-07-03', 'E', 12), (27591, 27594, date '2026-07-05', 'E', 0),
  (27591, 27593, date '2026-07-09', 'S', -5);

insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (27591, 2759, 'DESOSSA', 'P'), (27592, 2759, 'BENEFICIAMENTO EXTERNO', 'B'), (27593, 2759, 'ABATE', 'P');
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
       id_linha_producao, id_familia, data_fechamento) values
  (27591, timestamp '2026-07-06 08:00', timestamp '2026-07-08 17:00', 'P', 'P', 27591, 27591, null),
  (27592, timestamp '2026-07-06 06:00', timestamp '2026-07-06 18:00', 'P', 'M', 27593, 27592, null),
  (27593, timestamp '2026-07-20 08:00', timestamp '2026-07-25 12:00', 'P', 'B', 27592, 27591, timestamp '2026-07-25 12:00');
insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values
  (27591, 27591, 27593), (27592, 27592, 27595);
insert into tresk_pcp.parametro_lote (id_parametro_lote, descricao, origem, rendimento, sobra_producao) values
  (27591, 'SOBRA DE DESOSSA', 'P', 1, 1), (27592, 'ABATE', 'M', 1, 0);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values
  (27591, 27591, 27593, 27591, null, 'PRD', timestamp '2026-07-07 10:00', 1000, 50),
  (27595, 27591, 27593, 27591, 27591, 'SOB', timestamp '2026-07-07 16:00', 20, 1),
  (27596, 27592, 27595, 27591, 27592, 'PRD', timestamp '2026-07-06 15:00', 80, 10);
-- Deboning: carcass and forequarter weighed in, and carcass weighed from the leftover batch.
insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_lote_entrada,
       data_pesagem, peso) values
  (27591, 27591, 27591, null, timestamp '2026-07-07 09:00', 600),
  (27592, 27591, 27594, null, timestamp '2026-07-06 09:00', 400),
  (27593, 27591, 27591, 27595, timestamp '2026-07-07 11:00', 50);
insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, data_atendimento,
       data_criacao) values
  (27591, 27591, 27593, 27591, timestamp '2026-07-08 11:00', timestamp '2026-07-07 11:00');
insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade_retirada)
values (27591, 27591, 27592, 3.5);
-- Slaughter of the 6th: one carcass, quartered into a batch of the cut.
insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento, sequencial_produto)
values (27591, 'BOVINO SERRA AZUL', 27596, 27591);
insert into tresk_pec.lote_abate (id_lote_abate, id_linha_producao, id_especie_gado, data)
values (27591, 27593, 27591, date '2026-07-06');
insert into tresk_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) values (27591, 27591, 150, 148);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       especie_movimento, data_producao, peso, quantidade)
values (27594, 27591, 27593, 27591, 'QUA', timestamp '2026-07-07 14:00', 296.5, 2);
insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values (27591, 27591, 27594);
-- Live cattle priced by slaughter batch: 300 kg of cattle out, 300 kg of carcass in.
insert into tresk_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, codigo_almoxarifado, data_saldo,
       operacao, quantidade, id_acerto, id_lote_abate_preco) values
  (275901, 27596, 27591, date '2026-07-06', 'S', 300, 27591, 27591),
  (275902, 27591, 27591, date '2026-07-06', 'E', 300, 27591, 27591);

-- Processing by a third party: forequarter and carcass sent on the 22nd, 200 kg of the cut
-- returned for the schedule closed on the 25th.
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao, categoria,
       id_entidade_dest)
values (275951, 2759, 0, 1, 4, '1', 9001, '5026' || lpad('275951', 40, '0'), date '2026-07-24', date '2026-07-25', 'A', 1, 1, 108);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (275951, 275951, 2759, 9001, '1', 1, 108, date '2026-07-24');
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
values (2759511, 275951, 27593, 200);
insert into tresk_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)
values (27593, 275951, 'A');
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao, categoria,
       id_entidade_dest)
values (275952, 2759, 1, 0, 4, '1', 7001, '5026' || lpad('275952', 40, '0'), date '2026-07-22', date '2026-07-22', 'A', 1, 1, 108);
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_natureza_operacao,
       unidade_medida, quantidade) values
  (2759521, 275952, 1, '27594', 5102, 'KG', 150), (2759522, 275952, 2, '27591', 5102, 'KG', 110);
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
       sequencial_categoria_pedido, id_entidade, data_emissao)
values (275952, 275952, 2759, 7001, '1', 1, 108, date '2026-07-22');
insert into tresk_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp, sequencial_nota_saida) values (27593, 275952);
