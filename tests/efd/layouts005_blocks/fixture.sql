-- Fixture of the block C, D, E, G and 1 tests of layouts 005 to 009: October 2026 of company 95
-- (Mato Grosso do Sul, profile A), a month and a company without demo documents. BlocosTest.cpp
-- works the expected lines out from these rows.

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd)
values (95, 'INDUSTRIA PANTANEIRA LTDA', 'PANTANEIRA', 'J', '22333444000505', '280095017', 'MS',
        'RUA DOM AQUINO', '1500', 'CENTRO', '79002070', 'A');

insert into tresk_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)
select 9501, '000', 'ICMS a recolher'
 where not exists (select 1 from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, saldo_devedor,
       deducao, imposto_recolher, saldo_credor_transportar, data_vencimento_recolher, codigo_receita_efd,
       id_tabela_obrigacao_icms)
values (9501, 95, 'P', 2026, 10, date '2026-10-01', date '2026-10-31',
        1000.45, 400.00, 10.00, 5.00, 50.00, 545.45, 0, 545.45, 0, date '2026-11-10', '046-2',
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_tipo int, p_emitente int, p_modelo text, p_serie text,
                             p_numero numeric, p_emissao date, p_categoria int, p_entidade numeric,
                             p_situacao text default 'A', p_entrada date default null, p_chave text default null,
                             p_obs text default null, p_modalidade int default 9, p_empresa numeric default 95)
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
-- Block E: the period's adjustments (a debit, a credit, a credit reversal and a deduction),
-- the substitution of São Paulo with two adjustments, and the IPI with one debit adjustment.
------------------------------------------------------------------------------------------------
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) values
  (9591, ' Outros débitos ', 'D', 0), (9592, 'Outros créditos', 'C', 0),
  (9593, 'Estorno de crédito', 'C', 1), (9594, 'Dedução', 'E', 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, codigo_ajuste,
       valor) values
  (950101, 9501, 9591, 'MS020001', 120.50), (950102, 9501, 9592, 'MS010001', 80.00),
  (950103, 9501, 9593, 'MS019999', 7.77), (950104, 9501, 9594, 'MS040001', 3.00);
insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, total_credito,
       valor_devolucao_icms_st, estorno_credito, estorno_debito, saldo_devedor, imposto_recolher,
       data_vencimento_recolher, codigo_receita_efd, id_tabela_obrigacao_icms)
values (950101, 9501, 'SP', 200.00, 11.00, 0, 3.00, 2.00, 190.00, 190.00, date '2026-11-09', '100099',
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));
insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_historico_icms, codigo_ajuste, valor)
values (950101, 9591, 'SP100001', 4.50), (950101, 9592, 'SP120001', 1.00);
insert into tresk_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) values (9591, 'Outros débitos IPI', 'D', 0);
insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, data_inicial, data_final,
       saldo_credor_periodo_anterior, valor_saida, valor_entrada, estorno_debito, estorno_credito,
       saldo_credor_transportar, imposto_recolher)
values (9501, 95, date '2026-10-01', date '2026-10-31', 10.00, 100.00, 30.00, 1.00, 2.00, 0, 59.00);
insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor) values (9501, 9591, 8.00);

------------------------------------------------------------------------------------------------
-- C100: exit 9501 (freight by the sender, modality 0) with its observation and a book
-- observation: 100,00 at 17% and 30,00 at 12%. Exit 9502 cancelled, keeping its key.
------------------------------------------------------------------------------------------------
select pg_temp.nota(950001, 1, 0, '55', '1', 9501, date '2026-10-10', 1, 201,
                    p_chave => '50261022333444000505550010000095011950000011', p_obs => 'Pedido 77',
                    p_modalidade => 0);
select pg_temp.item(950001, 9500011, '10010', 5102, 4, 25.00, 0, 17);      -- ICMS 17,00 PIS 1,65 COFINS 7,60
select pg_temp.item(950001, 9500012, '10020', 5102, 2, 15.00, 0, 12);      -- ICMS 3,60 PIS 0,50 COFINS 2,28
select pg_temp.fecha(950001);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9500001, 950001, 'Venda normal');

-- Entry 4601, a customer's return (origin DS) without observations, entered the day after.
select pg_temp.nota(950003, 0, 1, '55', '1', 4601, date '2026-10-04', 3, 201, p_entrada => date '2026-10-05',
                    p_chave => '50261022333444000505550010000046011950000030');
select pg_temp.item(950003, 9500031, '10010', 1202, 1, 25.00, 0, 17);      -- ICMS 4,25 PIS 0,41 COFINS 1,90
select pg_temp.fecha(950003);
update tresk_nfe.nota_fiscal set origem = 'DS' where id_nota_fiscal = 950003;

-- Exit 9501 returns part of entry 4501 of September: from 007 on its complementary line names
-- that document, which lies outside the month.
select pg_temp.nota(950004, 0, 1, '55', '1', 4501, date '2026-09-15', 3, 201, p_entrada => date '2026-09-16');
select pg_temp.item(950004, 9500041, '10010', 1102, 1, 25.00, 0, 17);
select pg_temp.fecha(950004);
insert into tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada)
values (950001, 950004);

select pg_temp.nota(950002, 1, 0, '55', '1', 9502, date '2026-10-11', 1, 201, p_situacao => 'C',
                    p_chave => '50261022333444000505550010000095021950000026', p_obs => 'Nota cancelada');
select pg_temp.item(950002, 9500021, '10010', 5102, 1, 25.00, 0, 17);
select pg_temp.fecha(950002);

-- NF-e number 9503 of series 1 voided; the company has no series parameters, so it is an exit.
insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
                                        data_criacao)
values (95001, 95, '1', 9503, 9503, date '2026-10-28');

------------------------------------------------------------------------------------------------
-- C400: printer 9501 (series E95, no document model) closes 15/10 at COO 30 after coupon 21.
------------------------------------------------------------------------------------------------
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd)
values (9501, 95, '0001', 'E95', 'IMPRESSORA FISCAL TERMICA MP-4000', 'BE0912101000112233445XY', null);
select pg_temp.nota(950011, 1, 0, '2D', 'E95', 21, date '2026-10-15', 71, 201);
select pg_temp.item(950011, 9500111, '10010', 5102, 2, 24.05, 0, 17);      -- 48,10 ICMS 8,18 PIS 0,79 COFINS 3,66
select pg_temp.fecha(950011);
-- A cancelled coupon of series Z95, which no printer is set up with: listed for the report only.
select pg_temp.nota(950012, 1, 0, '2D', 'Z95', 22, date '2026-10-15', 71, 201, p_situacao => 'C');
select pg_temp.item(950012, 9500121, '10020', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(950012);
insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, contador_reinicio,
                                 contador_reducao_z, valor_grande_total, valor_venda_bruta)
values (95001, 9501, 95, date '2026-10-15', 30, 1, 401, 50000.00, 48.10);
insert into tresk_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado)
values (950011, 95001, 1, 48.10);

------------------------------------------------------------------------------------------------
-- C500: the electricity bill of October, entered on 22/10.
------------------------------------------------------------------------------------------------
select pg_temp.nota(950021, 0, 1, '06', '1', 20261001, date '2026-10-20', 5, 110, p_entrada => date '2026-10-22');
select pg_temp.item(950021, 9500211, 'M2005', 1253, 1000, 0.80, 0, 17, false); -- 800,00 ICMS 136,00
select pg_temp.fecha(950021);

------------------------------------------------------------------------------------------------
-- D100: CT-e 3101 of 25/10 (freight by the sender) with its book observation.
------------------------------------------------------------------------------------------------
select pg_temp.nota(950031, 1, 0, '57', '1', 3101, date '2026-10-25', 181, 201, p_modalidade => 0);
select pg_temp.item(950031, 9500311, 'M2006', 5353, 1, 500.00, 0, 12, false); -- ICMS 60,00
select pg_temp.fecha(950031);
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao, chave_acesso)
values (950031, 950031, 95, 3101, '1', date '2026-10-25', '50261022333444000505570010000031011950000313');
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9500031, 950031, 'Frete CIF');

------------------------------------------------------------------------------------------------
-- CIAP: a lathe bought in March 2025 on entry 777 (instalment 20 of October), a press bought
-- on 05/10 (instalment 1) and a conveyor whose last instalment (48) falls in October.
------------------------------------------------------------------------------------------------
select pg_temp.nota(950041, 0, 1, '55', '1', 777, date '2025-03-08', 1, 108, p_entrada => date '2025-03-10',
                    p_chave => '50250336789053000180550010000007771950000415');
select pg_temp.item(950041, 9500411, '10040', 1551, 1, 9000.00, 0, 17);
select pg_temp.fecha(950041);
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
       quantidade)
select 9500411, 950041, 9500411, p.codigo_material, 1 from tresk_ven.produto p where p.codigo_produto = '10040';
insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, data_baixa,
       valor_original_ciap, sequencial_item_entrada) values
  (9501, 'TORNO-CNC-01', 95, 'TORNO CNC', date '2025-03-10', null, 4800.00, 9500411),
  (9502, 'PRENSA', 95, 'PRENSA', date '2026-10-05', null, 480.00, null),
  (9503, 'ESTEIRA', 95, 'ESTEIRA', date '2022-11-01', null, 960.00, null);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (950101, 9501, 20, date '2026-10-31', 100.123456, 1),
       (950102, 9501, 21, date '2026-11-30', 100.123456, 1),
       (950103, 9502, 1, date '2026-10-31', 10.004, 1),
       (950104, 9502, 2, date '2026-11-30', 10.004, 1),
       (950105, 9503, 47, date '2026-09-30', 20, 1),
       (950106, 9503, 48, date '2026-10-31', 20, 1);

------------------------------------------------------------------------------------------------
-- Block 0 of company 96 (Mato Grosso do Sul), October 2026: a sale to a Paraguayan customer
-- whose entity has no country (forma de pagamento 2, freight modality 3) of a drink in boxes and
-- of two produced goods with their bills of materials; a sale of seasoning whose freight CT-e
-- starts in Cuiabá and that belongs to no record; a CT-e of freight modality 3; a sale to a company whose
-- document carries no CNPJ; and a machine bought in 2025 and written off on 20/10.
------------------------------------------------------------------------------------------------
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd)
values (96, 'COMERCIAL PANTANEIRA LTDA', 'COMERCIAL', 'J', '22333444000696', '280096013', 'MS',
        'RUA DOM AQUINO', '1600', 'CENTRO', '79002070', 'A');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, saldo_devedor, imposto_recolher, id_tabela_obrigacao_icms)
values (9601, 96, 'P', 2026, 10, date '2026-10-01', date '2026-10-31', 0, 0, 0, 0,
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));
insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais)
values (9601, 9601, 'DISTRIBUIDORA ASUNCION SA', 'E', null, null, 'EX', null, 'AVENIDA MARISCAL LOPEZ', '1200',
        'CENTRO', null),
       (9602, 9602, 'MERCADO BOA VISTA LTDA', 'J', '11.222.333/0001-81', 'ISENTO', 'MS', '79002070',
        'RUA 14 DE JULHO', '50', 'CENTRO', 1);
insert into tresk_fis.genero_item (id_genero_item, codigo, descricao) values (9601, '21', 'PREPARACOES ALIMENTICIAS');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                id_tipo_item_efd, id_genero_item)
select x.codigo, x.nome, x.tipo, x.unidade, 1, t.id_tipo_item_efd, x.genero
  from (values (96001, 'SUCO DE UVA 5L', 'P', 'GL', '00', 9601), (96002, 'ERVA MATE 1KG', 'P', 'FD', '00', null),
               (96003, 'EMBALADORA', 'P', 'UN', '08', null), (96004, 'LINGUICA TEMPERADA', 'P', 'KG', '04', null),
               (96005, 'CARNE MOIDA', 'P', 'KG', '04', null), (96006, 'SAL REFINADO', 'M', 'KG', '01', null),
               (96007, 'FILME PLASTICO', 'M', 'UN', '02', null), (96008, 'TEMPERO PRONTO', 'P', 'KG', '03', null),
               (96009, 'ALHO', 'M', 'KG', '01', null), (96010, 'CAFE TORRADO 500G', 'P', 'UN', '00', null),
               (96011, 'CAFE EM GRAOS 60KG', 'P', 'UN', '00', null))
       x(codigo, nome, tipo, unidade, efd, genero)
  join tresk_fis.tipo_item_efd t on t.codigo_tipo_efd = x.efd;
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida, codigo_ncm, peso_liquido)
values (96001, '96001', 96001, 'SUCO DE UVA 5L', 1, 'GL', '22029900', null),
       (96002, '96002', 96002, 'ERVA MATE 1KG', 1, 'FD', '09030090', null),
       (96003, '96003', 96003, 'EMBALADORA', 1, 'PC', '84224090', null),
       (96004, '96004', 96004, 'LINGUICA TEMPERADA', 1, 'KG', '16010000', 2),
       (96005, '96005', 96005, 'CARNE MOIDA', 1, 'KG', '02013000', 0),
       (96008, '96008', 96008, 'TEMPERO PRONTO', 1, 'KG', '21039021', null),
       (96010, '96010', 96010, 'CAFE TORRADO 500G', 1, 'UN', '09012100', null),
       (96011, '96011', 96011, 'CAFE EM GRAOS 60KG', 1, 'UN', '09011110', null);
-- The sausage: salt twice on its sheet, film (a packing line, type G) and the seasoning's sheet
-- of garlic; the minced meat, without a weight, salt.
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values
  (9601, 96004), (9602, 96005), (9603, 96008);
update tresk_ven.produto set id_ficha_tecnica = sequencial_produto - 96004 + 9601 where sequencial_produto in (96004, 96005);
update tresk_ven.produto set id_ficha_tecnica = 9603 where sequencial_produto = 96008;
insert into tresk_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, quantidade, tipo,
                                          id_ficha_tecnica_componente) values
  (96011, 9601, 96006, 1, null, null), (96012, 9601, 96007, 0.5, 'G', null), (96013, 9601, 96006, 1, null, null),
  (96014, 9601, 96008, 1, null, 9603), (96031, 9603, 96009, 3, null, null), (96021, 9602, 96006, 4, null, null);

select pg_temp.nota(960001, 1, 0, '55', '1', 601, date '2026-10-06', 6, 9601, p_modalidade => 3, p_empresa => 96);
select pg_temp.item(960001, 9600011, '96001', 7102, 10, 30.00, 41, 0, false);
select pg_temp.item(960001, 9600012, '96004', 7102, 50, 20.00, 41, 0, false);
select pg_temp.item(960001, 9600013, '96005', 7102, 40, 18.00, 41, 0, false);
select pg_temp.fecha(960001);
update tresk_nfe.nota_fiscal set forma_pagamento = 2, codigo_pais_dest = '5860' where id_nota_fiscal = 960001;
update tresk_nfe.item_nota set unidade_medida = 'CX' where id_item_nota = 9600011;

insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd)
values (9601, 'Venda com frete de terceiro (sem registro)', 1, 4);
select pg_temp.nota(960002, 1, 0, '55', '1', 602, date '2026-10-08', 9601, 9602, p_empresa => 96);
select pg_temp.item(960002, 9600021, '96008', 5102, 3, 12.00, 0, 17, false);
select pg_temp.fecha(960002);
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao,
                           id_cidade_inicio_prestacao)
values (960002, 960002, 96, 9602, '1', date '2026-10-08', 17);

select pg_temp.nota(960003, 1, 0, '57', '1', 9603, date '2026-10-09', 181, 201, p_modalidade => 3, p_empresa => 96);
select pg_temp.item(960003, 9600031, 'M2006', 5353, 1, 200.00, 0, 12, false);
select pg_temp.fecha(960003);

select pg_temp.nota(960004, 1, 0, '55', '1', 604, date '2026-10-12', 1, 9602, p_empresa => 96);
select pg_temp.item(960004, 9600041, '96002', 5102, 1, 12.00, 0, 17, false);
select pg_temp.fecha(960004);
update tresk_nfe.nota_fiscal set cnpj_cpf_dest = null where id_nota_fiscal = 960004;

select pg_temp.nota(960005, 0, 1, '55', '1', 905, date '2025-05-05', 1, 108, p_entrada => date '2025-05-06',
                    p_empresa => 96);
select pg_temp.item(960005, 9600051, '96003', 1551, 1, 4800.00, 0, 17, false);
select pg_temp.fecha(960005);
update tresk_nfe.item_nota set unidade_medida = 'PC' where id_item_nota = 9600051;
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
       quantidade)
values (9600051, 960005, 9600051, 96003, 1);
insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, data_baixa,
       valor_original_ciap, sequencial_item_entrada)
values (9601, 'EMBALADORA-01', 96, 'EMBALADORA', date '2025-05-06', date '2026-10-20', 816.00, 9600051);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (960101, 9601, 18, date '2026-10-31', 17.00, 1);

-- Exports of coffee to Paraguay, shipped on 20/10 in containers of finished orders; their notes
-- belong to no record, so only record 1105 names the items. The beans' note was issued in
-- September, which only 009 lets in.
select pg_temp.nota(960006, 1, 0, '55', '1', 606, date '2026-10-15', 9601, 9601, p_empresa => 96);
select pg_temp.item(960006, 9600061, '96010', 7102, 100, 9.00, 41, 0, false);
select pg_temp.fecha(960006);
insert into tresk_ven.pedido (sequencial_pedido, situacao) values (9601, 'F');
update tresk_mat.nota_saida set sequencial_pedido = 9601 where sequencial_nota_saida = 960006;
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (9601, 96, 2);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, data_bl) values (9601, 9601, 96, date '2026-10-20');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido) values (9601, 9601, 9601);
select pg_temp.nota(960007, 1, 0, '55', '1', 607, date '2026-09-28', 9601, 9601, p_empresa => 96);
select pg_temp.item(960007, 9600071, '96011', 7102, 10, 900.00, 41, 0, false);
select pg_temp.fecha(960007);
insert into tresk_ven.pedido (sequencial_pedido, situacao) values (9602, 'F');
update tresk_mat.nota_saida set sequencial_pedido = 9602 where sequencial_nota_saida = 960007;
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido) values (9602, 9601, 9602);

------------------------------------------------------------------------------------------------
-- Items of company 97 (São Paulo, record 1400 on, C197 on), October 2026: cattle bought from a
-- farmer of person type C and coffee from one of type A (only record 1400 would name them), a
-- tool whose only source is a rate-difference entry of a category without items, and a steer
-- bought as goods whose species is received as another material.
------------------------------------------------------------------------------------------------
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd, gerar_registro_c197)
values (97, 'FRIGORIFICO PAULISTA LTDA', 'PAULISTA', 'J', '22333444000777', '110042490114', 'SP',
        'AVENIDA PAULISTA', '900', 'BELA VISTA', '01310100', 'A', 1);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, saldo_devedor, imposto_recolher, id_tabela_obrigacao_icms)
values (9701, 97, 'P', 2026, 10, date '2026-10-01', date '2026-10-31', 0, 0, 0, 0,
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));
insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais)
values (9701, 9701, 'JOSE CARLOS PEREIRA', 'F', '529.982.247-25', '244512365087', 'SP', '13015000',
        'RUA BARAO DE JAGUARA', '10', 'CENTRO', 1),
       (9702, 9702, 'ANTONIO DIAS', 'F', '111.444.777-35', '244512365095', 'SP', '13015000',
        'RUA BARAO DE JAGUARA', '20', 'CENTRO', 1);
insert into tresk_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) values (9701, 9701, 'C'), (9702, 9702, 'A');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                id_tipo_item_efd)
select x.codigo, x.nome, 'P', x.unidade, 1, t.id_tipo_item_efd
  from (values (97001, 'NOVILHA', 'UN', '00'), (97002, 'CAFE EM COCO', 'KG', '00'), (97003, 'FURADEIRA', 'UN', '07'),
               (97004, 'BOI GORDO', 'UN', '00'), (97005, 'BOVINO RECEBIDO', 'KG', '01'))
       x(codigo, nome, unidade, efd)
  join tresk_fis.tipo_item_efd t on t.codigo_tipo_efd = x.efd;
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida, codigo_ncm)
values (97001, '97001', 97001, 'NOVILHA', 1, 'UN', '01022990'), (97002, '97002', 97002, 'CAFE EM COCO', 1, 'KG', '09011110'),
       (97003, '97003', 97003, 'FURADEIRA', 1, 'UN', '84672100'), (97004, '97004', 97004, 'BOI GORDO', 1, 'UN', '01022990');
insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento) values (9701, 'BOVINO', 97005);
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registroc100, efd_registroc170, efd_registroc190)
values (9701, 'Compra sem itens', 1, 4, 'ent', 'com', 1, 0, 1);

-- The farmers' own notes (origin FE), without C170 items.
select pg_temp.nota(970001, 0, 0, '55', '1', 701, date '2026-10-05', 9701, 9701, p_empresa => 97);
select pg_temp.item(970001, 9700011, '97001', 1102, 10, 2500.00, 40, 0, false);
select pg_temp.fecha(970001);
select pg_temp.nota(970002, 0, 0, '55', '1', 702, date '2026-10-06', 9701, 9702, p_empresa => 97);
select pg_temp.item(970002, 9700021, '97002', 1102, 600, 9.00, 40, 0, false);
select pg_temp.fecha(970002);
update tresk_nfe.nota_fiscal set origem = 'FE' where id_nota_fiscal in (970001, 970002);

select pg_temp.nota(970003, 0, 1, '55', '1', 703, date '2026-10-07', 9701, 108, p_empresa => 97);
select pg_temp.item(970003, 9700031, '97003', 2556, 1, 400.00, 0, 12, false);
select pg_temp.fecha(970003);
update tresk_nfe.item_nota set diferencial_aliquota_icms = 6 where id_item_nota = 9700031;
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (9700003, 970003, 'Diferencial de aliquota');

select pg_temp.nota(970004, 0, 1, '55', '1', 704, date '2026-10-08', 1, 108, p_empresa => 97);
select pg_temp.item(970004, 9700041, '97004', 2102, 2, 3000.00, 0, 12, false);
select pg_temp.fecha(970004);
insert into tresk_pec.item_especie_nota (id_item_nota, id_especie_gado) values (9700041, 9701);

------------------------------------------------------------------------------------------------
-- Company 98: the referenced documents and withholdings of C100. Exit 9801 (model 01) with its
-- observation, ISS and IRRF withheld, the coupon 1234567 it was issued for and its order's
-- delivery place; exit 9802 (model 55) without observation, with a coupon and a delivery place
-- too (C115 has rows for models 01, 1B and 04 only).
------------------------------------------------------------------------------------------------
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd)
values (98, 'COMERCIAL AQUIDAUANA LTDA', 'AQUIDAUANA', 'J', '22333444000980', '280098011', 'MS',
        'RUA CANDIDO MARIANO', '20', 'CENTRO', '79002070', 'A');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, saldo_devedor,
       deducao, imposto_recolher, saldo_credor_transportar, data_vencimento_recolher, codigo_receita_efd,
       id_tabela_obrigacao_icms)
values (9801, 98, 'P', 2026, 10, date '2026-10-01', date '2026-10-31', 0, 0, 0, 0, 0, 0, 0, 0, 0,
        date '2026-11-10', '046-2',
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd)
select 9801, 98, '0002', 'E98', 'IMPRESSORA FISCAL', 'BR0123456789012345678', m.id_modelo_documento_efd
  from tresk_fis.modelo_documento_efd m where m.codigo = '2D';
insert into tresk_fin.local_entrega (sequencial_local_entrega, endereco, numero, bairro, cep)
values (9801, 'RUA DA OBRA', '5', 'CENTRO', '79002070');
insert into tresk_ven.pedido (sequencial_pedido, situacao, sequencial_local_entrega) values (9801, 'F', 9801), (9802, 'F', 9801);

select pg_temp.nota(980001, 1, 0, '01', '1', 9801, date '2026-10-12', 1, 201, p_obs => 'Entrega na obra',
                    p_empresa => 98);
select pg_temp.item(980001, 9800011, '10010', 5102, 2, 50.00, 0, 17);
select pg_temp.fecha(980001, 9801);
select pg_temp.nota(980002, 1, 0, '55', '1', 9802, date '2026-10-13', 1, 201, p_empresa => 98);
select pg_temp.item(980002, 9800021, '10010', 5102, 1, 50.00, 0, 17);
select pg_temp.fecha(980002, 9801);
update tresk_mat.nota_saida set numero_cupom_fiscal = 1234567, data_emissao_cupom_fiscal = date '2026-10-12',
       sequencial_pedido = 9801 where sequencial_nota_saida = 980001;
update tresk_mat.nota_saida set numero_cupom_fiscal = 555, data_emissao_cupom_fiscal = date '2026-10-13',
       sequencial_pedido = 9802 where sequencial_nota_saida = 980002;
-- ISS 5,00 and IRRF 1,50 on 100,00; no social-security withholding
insert into tresk_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, base_calculo, imposto_debitado)
values (980001, 11, 100.00, 5.00), (980001, 5, 100.00, 1.50);
