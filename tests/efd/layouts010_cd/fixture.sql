-- Fixture of the block C and D tests of layouts 010 to 013: September 2026 of company 97 (profile
-- A) and of company 98 (profile B), a month and companies without demo documents.
-- BlocoCDTest.cpp works the expected lines out from these rows.

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd, gerar_registro_c197)
values (97, 'COMERCIAL GUAICURUS LTDA', 'GUAICURUS', 'J', '22333444000181', '280097018', 'MS',
        'RUA DOM AQUINO', '1200', 'CENTRO', '79002070', 'A', 1),
       (98, 'MERCADO GUAICURUS LTDA', 'MERCADO GUAICURUS', 'J', '22333444000262', '280098022', 'MS',
        'RUA DOM AQUINO', '1210', 'CENTRO', '79002070', 'B', 0);

insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     atividade_preponderante, nome_contador, cpf_contador, crc_contador)
values (9701, 97, 'P', 2026, 9, date '2026-09-01', date '2026-09-30', 1, 'JOSE DA SILVA', '52998224725', 'MS012345O1'),
       (9801, 98, 'P', 2026, 9, date '2026-09-01', date '2026-09-30', 1, 'JOSE DA SILVA', '52998224725', 'MS012345O1');

-- The company's note series: a voided number of series 1 is an exit.
insert into tresk_ven.parametros (codigo_empresa, serie, serie_devolucao_entrada, serie_materia_prima)
values (97, '1', '2', '3');
insert into tresk_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
values (9701, 'DUP', 'Duplicata');

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_tipo int, p_emitente int, p_modelo text, p_serie text,
                             p_numero numeric, p_emissao date, p_categoria int, p_entidade numeric,
                             p_situacao text default 'A', p_entrada date default null, p_chave text default null,
                             p_obs text default null, p_modalidade int default 9, p_empresa numeric default 97)
  returns void
  language plpgsql as $$
declare
  v_ent tresk_ven.entidade%rowtype;
begin
  select * into v_ent from tresk_ven.entidade where id_entidade = p_entidade;
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, categoria, origem,
         id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, modalidade_frete,
         informacoes_adicionais_fisco, forma_pagamento)
  select p_id, p_empresa, p_tipo, p_emitente, m.id_modelo_documento_efd, p_serie, p_numero, p_chave, p_emissao,
         coalesce(p_entrada, p_emissao), p_situacao, p_categoria, case when p_tipo = 0 then 'EN' else 'NF' end,
         p_entidade, v_ent.tipo_entidade, v_ent.cpf_cnpj, v_ent.rg_inscricao, v_ent.uf, p_modalidade, p_obs, 1
    from tresk_fis.modelo_documento_efd m
   where m.codigo = p_modelo;
end
$$;

-- ICMS on the item's value for the taxed situations; PIS and COFINS at 1,65% and 7,6% when
-- p_pis_cofins. No ST, no IPI, no base reduction.
create function pg_temp.item(p_nota numeric, p_id numeric, p_codigo text, p_cfop int, p_qtd numeric, p_unit numeric,
                             p_cst int, p_aliq numeric, p_pis_cofins boolean default true, p_cod_cta text default null)
  returns void
  language plpgsql as $$
declare
  v_prod tresk_ven.produto%rowtype;
  v_mat  tresk_mat.material%rowtype;
  v_op   numeric := round(p_qtd * p_unit, 2);
  v_bc   numeric := 0;
begin
  if p_codigo like 'M%' then
    select * into strict v_mat from tresk_mat.material where codigo_material = substr(p_codigo, 2)::numeric;
  else
    select * into strict v_prod from tresk_ven.produto where codigo_produto = p_codigo;
    select * into strict v_mat from tresk_mat.material where codigo_material = v_prod.codigo_material;
  end if;
  if p_aliq > 0 then
    v_bc := v_op;
  end if;
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto,
         cod_cta_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_reducao_base_calculo,
         valor_icms_isentas, base_calculo_icms_st, valor_icms_st, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,
         cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          v_prod.codigo_produto, case when v_prod.codigo_produto is null then v_mat.codigo_material end, p_cfop,
          coalesce(v_prod.codigo_unidade_medida, v_mat.codigo_unidade_medida), p_qtd, p_unit, v_op, 0, p_cod_cta,
          p_cst, v_bc, p_aliq, round(v_bc * p_aliq / 100, 2), 0, 0, 0, 0,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 1.65 else 0 end, case when p_pis_cofins then round(v_op * 0.0165, 2) else 0 end,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 7.6 else 0 end, case when p_pis_cofins then round(v_op * 0.076, 2) else 0 end);
end
$$;

-- The note's totals from its items, and its sales or purchase header.
create function pg_temp.fecha(p_nota numeric, p_pdv numeric default null)
  returns void
  language plpgsql as $$
declare
  n tresk_nfe.nota_fiscal%rowtype;
begin
  update tresk_nfe.nota_fiscal f
     set total_produtos = t.produtos, base_calculo_icms = t.bc, valor_icms = t.icms, valor_pis = t.pis,
         valor_cofins = t.cofins, valor_total = t.produtos + t.frete
    from (select sum(total_item) produtos, sum(coalesce(valor_frete, 0)) frete, sum(base_calculo_icms) bc,
                 sum(valor_icms) icms, sum(valor_pis) pis, sum(valor_cofins) cofins
            from tresk_nfe.item_nota where id_nota_fiscal = p_nota) t
   where f.id_nota_fiscal = p_nota
  returning f.* into n;
  if n.tipo_documento = 1 then
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pdv)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, p_pdv);
  else
    insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
           sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, n.data_saida_entrada);
  end if;
end
$$;

------------------------------------------------------------------------------------------------
-- C100, exit 9001 to a consumer in Rio de Janeiro (freight by the sender, modality 0), with its
-- observation and its book observation. Items: 100,00 plus 10,00 freight at 12%; 2,7183 units
-- (2,718 declared) at 12%; 0,0004 units (not declared, but in the analytic total) at 12%;
-- 50,00 at 7%. The first item carries the destination state's share and the poverty fund.
------------------------------------------------------------------------------------------------
select pg_temp.nota(970001, 1, 0, '55', '1', 9001, date '2026-09-10', 1, 304,
                    p_chave => '50260922333444000181550010000090011970000010',
                    p_obs => 'Venda a consumidor final' || chr(13) || chr(10) || 'de outro estado', p_modalidade => 0);
select pg_temp.item(970001, 9700011, '10010', 6102, 4, 25.00, 0, 12);       -- 100,00 ICMS 12,00 PIS 1,65 COFINS 7,60
select pg_temp.item(970001, 9700012, '10020', 6102, 2.71828, 10.00, 0, 12); -- 27,18 ICMS 3,26 PIS 0,45 COFINS 2,07
select pg_temp.item(970001, 9700013, '10040', 6102, 0.0004, 100.00, 0, 12); -- 0,04
select pg_temp.item(970001, 9700014, '10080', 6102, 1, 50.00, 0, 7);        -- 50,00 ICMS 3,50 PIS 0,83 COFINS 3,80
update tresk_nfe.item_nota
   set valor_frete = 10.00, aliquota_icms_interna_uf_destino = 20, valor_combate_pobreza = 2.00,
       valor_icms_inter_uf_destino = 8.00, valor_icms_inter_uf_rem = 0
 where id_item_nota = 9700011;
select pg_temp.fecha(970001);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700001, 970001, 'DIFAL recolhido por GNRE');

-- Exit 9002, cancelled: its observations are not declared.
select pg_temp.nota(970002, 1, 0, '55', '1', 9002, date '2026-09-11', 1, 201, p_situacao => 'C',
                    p_chave => '50260922333444000181550010000090021970000025', p_obs => 'Nota cancelada');
select pg_temp.item(970002, 9700021, '10010', 5102, 1, 25.00, 0, 17);
select pg_temp.fecha(970002);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700002, 970002, 'Cancelada a pedido do cliente');

-- Entry 4501, model 01, of material for use with rate differential (category 2, adjustment
-- MS70000001), carried by the sender (modality 1), entered the day after its issue: an import
-- declaration and two payable titles, the later one first by key.
select pg_temp.nota(970003, 0, 1, '01', '2', 4501, date '2026-09-02', 2, 108, p_entrada => date '2026-09-03',
                    p_modalidade => 1);
select pg_temp.item(970003, 9700031, 'M2006', 1556, 10, 20.00, 0, 17, true, '1.1.03.001'); -- 200,00 ICMS 34,00 COFINS 15,20
update tresk_nfe.item_nota
   set valor_pis = 1.005, importacao = 1, tipo_di = 0, numero_di = '2612345678',
       diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 200.00, aliquota_icms_diferencial = 5,
       valor_icms_diferencial = 10.00
 where id_item_nota = 9700031;
select pg_temp.fecha(970003);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700003, 970003, 'Diferencial de alíquota de material de uso e consumo');
insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, sequencial_especie_titulo,
                                    sequencial_nota_entrada, data_emissao, data_vencimento, valor)
values (97001, 97, '4501/2', 9701, 970003, date '2026-09-02', date '2026-11-03', 100.00),
       (97002, 97, '4501/1', 9701, 970003, date '2026-09-02', date '2026-10-03', 100.00);
insert into tresk_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor)
values (970003, 97001, date '2026-11-03', 100.00), (970003, 97002, date '2026-10-03', 100.00);

-- Entry 4502 from Goiás for resale (category 1, no adjustment code) with a rate differential and
-- two book observations.
select pg_temp.nota(970004, 0, 1, '55', '1', 4502, date '2026-09-07', 1, 106, p_entrada => date '2026-09-08',
                    p_chave => '52260936789053000180550010000045021970000046');
select pg_temp.item(970004, 9700041, '10010', 2102, 10, 20.00, 0, 7);      -- 200,00 ICMS 14,00 PIS 3,30 COFINS 15,20
update tresk_nfe.item_nota
   set diferencial_aliquota_icms = 10, base_calculo_icms_diferencial = 200.00, aliquota_icms_diferencial = 10,
       valor_icms_diferencial = 20.00
 where id_item_nota = 9700041;
select pg_temp.fecha(970004);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700004, 970004, 'Compra interestadual para revenda'),
       (9700005, 970004, 'Mercadoria para revenda');

-- Exit 9004 under a special regime (situation 08).
select pg_temp.nota(970005, 1, 0, '55', '1', 9004, date '2026-09-12', 1, 201,
                    p_chave => '50260922333444000181550010000090041970000050');
select pg_temp.item(970005, 9700051, '10020', 5102, 1, 30.00, 0, 17);      -- 30,00 ICMS 5,10 PIS 0,50 COFINS 2,28
select pg_temp.fecha(970005);
update tresk_nfe.nota_fiscal set regime_especial = 1 where id_nota_fiscal = 970005;

-- Exit 501 of series 3 on a model 01 note, with its vehicle and volumes, an ISSQN withholding
-- and a receivable title.
select pg_temp.nota(970006, 1, 0, '01', '3', 501, date '2026-09-18', 1, 201);
select pg_temp.item(970006, 9700061, '10010', 5102, 2, 25.00, 0, 17);      -- 50,00 ICMS 8,50 PIS 0,83 COFINS 3,80
select pg_temp.fecha(970006);
update tresk_nfe.nota_fiscal
   set placa = 'HTZ4B21', uf_placa = 'MS', quantidade_volumes = 3, peso_bruto = 120.5, peso_liquido = 118.25
 where id_nota_fiscal = 970006;
insert into tresk_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado)
values (970006, 11, 50.00, 2.50);
insert into tresk_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,
                                      sequencial_especie_titulo, data_emissao, data_vencimento, valor)
values (97011, 97, '501/1', 9701, date '2026-09-18', date '2026-10-18', 50.00);
insert into tresk_fin.relacionamento_titulo_receber (sequencial_nota_saida, sequencial_titulo_receber)
values (970006, 97011);

-- NF-e number 9003 of series 1 voided.
insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
                                        data_criacao)
values (97001, 97, '1', 9003, 9003, date '2026-09-28');

------------------------------------------------------------------------------------------------
-- C400: printer 9701 (series E97, no document model) closes 15/09 once at COO 20 after coupon
-- 11 and the cancelled coupon 12. Coupon 13 of series Z97, set up on no printer, is left out.
------------------------------------------------------------------------------------------------
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd)
values (9701, 97, '0001', 'E97', 'IMPRESSORA FISCAL TERMICA MP-4000', 'BE0912101000112233445XY', null);
select pg_temp.nota(970011, 1, 0, '2D', 'E97', 11, date '2026-09-15', 71, 201);
select pg_temp.item(970011, 9700111, '10010', 5102, 2, 24.05, 0, 17);      -- 48,10 ICMS 8,18 PIS 0,79 COFINS 3,66
select pg_temp.fecha(970011);
select pg_temp.nota(970012, 1, 0, '2D', 'E97', 12, date '2026-09-15', 71, 201, p_situacao => 'C');
select pg_temp.item(970012, 9700121, '10020', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(970012);
select pg_temp.nota(970013, 1, 0, '2D', 'Z97', 13, date '2026-09-15', 71, 201);
select pg_temp.item(970013, 9700131, '10020', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(970013);
insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, contador_reinicio,
                                 contador_reducao_z, valor_grande_total, valor_venda_bruta)
values (97001, 9701, 97, date '2026-09-15', 20, 1, 301, 50000.00, 57.59);
insert into tresk_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado)
values (970011, 97001, 1, 48.10), (970012, 97001, 6, 9.49);

------------------------------------------------------------------------------------------------
-- C500: the electricity bill of September (connection 3, voltage group 08), entered on 22/09.
------------------------------------------------------------------------------------------------
select pg_temp.nota(970021, 0, 1, '06', '1', 20260901, date '2026-09-20', 5, 110, p_entrada => date '2026-09-22');
select pg_temp.item(970021, 9700211, 'M2005', 1253, 1000, 0.80, 0, 17, false); -- 800,00 ICMS 136,00
select pg_temp.fecha(970021);
update tresk_nfe.nota_fiscal set codigo_tipo_ligacao = 3, codigo_grupo_tensao = 8 where id_nota_fiscal = 970021;

------------------------------------------------------------------------------------------------
-- D100: CT-e 3101 of 25/09 to a customer in Dourados (freight by the sender), and the CT-e
-- number 3105 voided.
------------------------------------------------------------------------------------------------
select pg_temp.nota(970031, 1, 0, '57', '1', 3101, date '2026-09-25', 181, 201, p_modalidade => 0);
select pg_temp.item(970031, 9700311, 'M2006', 5353, 1, 500.00, 0, 12, false, '3.1.01.002'); -- ICMS 60,00
select pg_temp.fecha(970031);
-- The CT-e names the customer by another CNPJ than its register: record 0150 takes the
-- customer's first document of the month (9004), not this last one.
update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '11.222.333/0001-81' where id_nota_fiscal = 970031;
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao, chave_acesso)
values (970031, 970031, 97, 3101, '1', date '2026-09-25', '50260922333444000181570010000031011970000318');
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700031, 970031, 'Frete CIF conforme contrato 2026/09');
insert into tresk_fis.cte_inutilizacao (id_cte_inutilizacao, codigo_empresa, serie, numero_inicial, numero_final,
                                        data_criacao)
values (97001, 97, '1', 3105, 3105, date '2026-09-26');

------------------------------------------------------------------------------------------------
-- C800: CF-e SAT coupons 5001 and 5002 (cancelled) of 16/09 from equipment 9702.
------------------------------------------------------------------------------------------------
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd, sat_numero_serie_equipamento)
values (9702, 97, '2', null, 'SAT', null, 9, '900097001');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, data_emissao, situacao)
values (970041, 97, 9702, 5001, date '2026-09-16', 'A'), (970042, 97, 9702, 5002, date '2026-09-16', 'C');
select pg_temp.nota(970041, 1, 0, '59', null, 5001, date '2026-09-16', 72, 304,
                    p_chave => '50260922333444000181599000970010050011050015');
select pg_temp.item(970041, 9700411, '10010', 5102, 1, 24.05, 0, 17);      -- ICMS 4,09 PIS 0,40 COFINS 1,83
select pg_temp.fecha(970041);
select pg_temp.nota(970042, 1, 0, '59', null, 5002, date '2026-09-16', 72, 304, p_situacao => 'C',
                    p_chave => '50260922333444000181599000970010050021050020');
select pg_temp.item(970042, 9700421, '10020', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(970042);
update tresk_mat.nota_saida set id_cupom = id_nota_fiscal where id_nota_fiscal in (970041, 970042);

------------------------------------------------------------------------------------------------
-- C860: company 98 (profile B) sells CF-e SAT 6001 and cancels 6002 on 17/09 at equipment 9801.
------------------------------------------------------------------------------------------------
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd, sat_numero_serie_equipamento)
values (9801, 98, '1', null, 'SAT', null, 9, '900098001');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, data_emissao, situacao)
values (980051, 98, 9801, 6001, date '2026-09-17', 'A'), (980052, 98, 9801, 6002, date '2026-09-17', 'C');
select pg_temp.nota(980051, 1, 0, '59', null, 6001, date '2026-09-17', 72, 304, p_empresa => 98,
                    p_chave => '50260922333444000262599000980010060011060015');
select pg_temp.item(980051, 9800511, '10010', 5102, 1, 24.05, 0, 17);      -- ICMS 4,09
select pg_temp.fecha(980051);
select pg_temp.nota(980052, 1, 0, '59', null, 6002, date '2026-09-17', 72, 304, p_empresa => 98, p_situacao => 'C',
                    p_chave => '50260922333444000262599000980010060021060020');
select pg_temp.item(980052, 9800521, '10020', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(980052);
update tresk_mat.nota_saida set id_cupom = id_nota_fiscal where id_nota_fiscal in (980051, 980052);
