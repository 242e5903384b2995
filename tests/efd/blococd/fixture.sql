-- Fixture of the block C (C400, C500, C800, C860) and block D tests, April 2026 (a month without
-- demo documents). Companies 81 and 82 are one taxpayer (same CNPJ and state registration,
-- profile A); company 83 is another one, of profile B. BlocoCDTest.cpp works the expected lines
-- out from these rows.

insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd, gerar_registro_d197, cons_dif_aliquota_d197)
values (81, 'TRANSPORTES E ENERGIA PANTANAL LTDA', 'PANTANAL ENERGIA', 'J', '11222333000181', '280000022', 'MS',
        'AVENIDA AFONSO PENA', '100', 'CENTRO', '79002070', 'A', 1, 'I'),
       (82, 'TRANSPORTES E ENERGIA PANTANAL LTDA', 'PANTANAL TRANSPORTES', 'J', '11222333000181', '280000022', 'MS',
        'AVENIDA AFONSO PENA', '100', 'CENTRO', '79002070', 'A', 1, 'I'),
       (83, 'MERCADO SAT DO PANTANAL LTDA', 'MERCADO SAT', 'J', '11444777000161', '286135795', 'MS',
        'RUA MARCELINO PIRES', '900', 'CENTRO', '79801015', 'B', 0, null);

insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
                                     atividade_preponderante, nome_contador, cpf_contador, crc_contador)
values (8101, 81, 'P', 2026, 4, date '2026-04-01', date '2026-04-30', 1, 'JOSE DA SILVA', '52998224725', 'MS012345O1'),
       (8301, 83, 'P', 2026, 4, date '2026-04-01', date '2026-04-30', 1, 'JOSE DA SILVA', '52998224725', 'MS012345O1');

-- Catalogues: a printer model other than 2D, item classes, CFOPs, a service and its product, the
-- product of the electricity sold, the sales categories of electricity, transport and
-- communication, and a telecommunication supplier.
insert into tresk_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
values (81, '2B', 'Cupom Fiscal emitido por máquina registradora');
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (5253, 'Venda de energia elétrica para estabelecimento comercial', 'S', 'DE'),
  (6353, 'Prestação de serviço de transporte a estabelecimento comercial', 'S', 'FE'),
  (6357, 'Prestação de serviço de transporte a não contribuinte', 'S', 'FE'),
  (5303, 'Prestação de serviço de comunicação a estabelecimento comercial', 'S', 'DE');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno, id_classificacao_item_nfe)
values (8902, 'Serviço de comunicação multimídia', 'P', 'SV', 4, 17, 2);
update tresk_mat.material set id_classificacao_item_nfe = 3 where codigo_material = 2005;
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, codigo_unidade_medida)
values (8001, '80050', 2005, 'ENERGIA ELETRICA FORNECIDA', 1, 'KWH'),
       (8002, '90021', 8902, 'SERVICO DE COMUNICACAO MULTIMIDIA', 1, 'SV');
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, efd_registroc500, efd_registroc510, efd_registroc590, efd_registrod100, efd_registrod190,
       efd_registrod500, efd_registrod510, efd_registrod590)
values (81, 'Fornecimento de energia elétrica', 1, 7, 'sai', 1, 1, 1, 0, 0, 0, 0, 0),
       (82, 'Prestação de serviço de transporte', 1, 6, 'sai', 0, 0, 0, 1, 1, 0, 0, 0),
       (83, 'Prestação de serviço de comunicação', 1, 12, 'sai', 0, 0, 0, 0, 0, 1, 1, 1);
insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, id_pais)
values (8901, 'Telecomunicações do Pantanal S.A.', 'J', '33.221.144/0001-27', '280000014', 'MS', '79002000', 1);

-- Builders of this fixture (session-local).
create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_emitente int, p_modelo text, p_serie text,
                             p_numero numeric, p_emissao date, p_categoria int, p_entidade numeric default null,
                             p_situacao text default 'A', p_entrada date default null, p_chave text default null,
                             p_obs text default null, p_modalidade int default 9)
  returns void
  language plpgsql as $$
declare
  v_ent tresk_ven.entidade%rowtype;
begin
  select * into v_ent from tresk_ven.entidade where id_entidade = p_entidade;
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, categoria, origem,
         id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, modalidade_frete,
         informacoes_adicionais_fisco)
  select p_id, p_empresa, p_tipo, p_emitente, m.id_modelo_documento_efd, p_serie, p_numero, p_chave, p_emissao,
         coalesce(p_entrada, p_emissao), p_situacao, p_categoria, case when p_tipo = 0 then 'EN' else 'NF' end,
         p_entidade, v_ent.tipo_entidade, v_ent.cpf_cnpj, v_ent.rg_inscricao, v_ent.uf, p_modalidade, p_obs
    from tresk_fis.modelo_documento_efd m
   where m.codigo = p_modelo;
end
$$;

-- ICMS on the value less the discount for the taxed situations; PIS and COFINS at 1,65% and
-- 7,6% when p_pis_cofins. No ST, no IPI, no base reduction (set afterwards where a case needs it).
create function pg_temp.item(p_nota numeric, p_id numeric, p_codigo text, p_cfop int, p_qtd numeric, p_unit numeric,
                             p_cst int, p_aliq numeric, p_pis_cofins boolean default true,
                             p_desconto numeric default 0, p_cod_cta text default null)
  returns void
  language plpgsql as $$
declare
  v_prod tresk_ven.produto%rowtype;
  v_mat  tresk_mat.material%rowtype;
  v_op   numeric := round(p_qtd * p_unit, 2) - p_desconto;
  v_bc   numeric := 0;
begin
  if p_codigo like 'M%' then
    select * into strict v_mat from tresk_mat.material where codigo_material = substr(p_codigo, 2)::numeric;
  else
    select * into strict v_prod from tresk_ven.produto where codigo_produto = p_codigo;
    select * into strict v_mat from tresk_mat.material where codigo_material = v_prod.codigo_material;
  end if;
  if p_cst % 100 in (0, 10, 20, 70, 90) and p_aliq > 0 then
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
          coalesce(v_prod.codigo_unidade_medida, v_mat.codigo_unidade_medida), p_qtd, p_unit,
          round(p_qtd * p_unit, 2), p_desconto, p_cod_cta, p_cst, v_bc, p_aliq, round(v_bc * p_aliq / 100, 2), 0,
          0, 0, 0,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 1.65 else 0 end, case when p_pis_cofins then round(v_op * 0.0165, 2) else 0 end,
          case when p_pis_cofins then 1 else 98 end, case when p_pis_cofins then v_op else 0 end,
          case when p_pis_cofins then 7.6 else 0 end, case when p_pis_cofins then round(v_op * 0.076, 2) else 0 end);
end
$$;

create function pg_temp.fecha(p_nota numeric, p_pdv numeric default null, p_cupom numeric default null)
  returns void
  language plpgsql as $$
declare
  n tresk_nfe.nota_fiscal%rowtype;
begin
  update tresk_nfe.nota_fiscal f
     set total_produtos = t.produtos, valor_desconto = t.desconto, base_calculo_icms = t.bc, valor_icms = t.icms,
         valor_pis = t.pis, valor_cofins = t.cofins, valor_total = t.produtos - t.desconto
    from (select sum(total_item) produtos, sum(valor_desconto) desconto, sum(base_calculo_icms) bc,
                 sum(valor_icms) icms, sum(valor_pis) pis, sum(valor_cofins) cofins
            from tresk_nfe.item_nota where id_nota_fiscal = p_nota) t
   where f.id_nota_fiscal = p_nota
  returning f.* into n;
  if n.tipo_documento = 1 then
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pdv, id_cupom)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, p_pdv, p_cupom);
  end if;
end
$$;

------------------------------------------------------------------------------------------------
-- C400: printer 8101 of company 81 (series E01, model 2B) books its coupons without naming the
-- printer and closes 03/04 three times (COO 20, 40, 60); printer 8102 of company 82 (no model)
-- is named by its coupon of 06/04 and closes 06/04 and 07/04, the second day without sales.
------------------------------------------------------------------------------------------------
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd, sat_numero_serie_equipamento)
values (8101, 81, '0012', 'E01', 'IMPRESSORA FISCAL IF-3000 TERMICA', 'BE0912101000112233445X', 81, null),
       (8102, 82, '2', 'E02', 'IF 2100 FB', 'EP0811000000456', null, null),
       (8103, 81, '3', null, 'SAT', null, 9, '900004019'),
       (8301, 83, '1', null, 'SAT', null, 9, '900001111'),
       (8302, 83, '2', null, 'SAT', null, 9, '900002222');

select pg_temp.nota(810015, 81, 1, 0, '2D', 'E01', 15, date '2026-04-03', 71);
select pg_temp.item(810015, 8100151, '10010', 5102, 2, 24.05, 0, 17);      -- 48,10 ICMS 8,18 PIS 0,79 COFINS 3,66
select pg_temp.fecha(810015);
select pg_temp.nota(810025, 81, 1, 0, '2D', 'E01', 25, date '2026-04-03', 71);
select pg_temp.item(810025, 8100251, '10040', 5102, 1, 19.37, 0, 17);      -- 19,37 ICMS 3,29 PIS 0,32 COFINS 1,47
select pg_temp.item(810025, 8100252, '10080', 5405, 3, 3.64, 60, 0);       -- 10,92 PIS 0,18 COFINS 0,83
select pg_temp.fecha(810025);
select pg_temp.nota(810045, 81, 1, 0, '2D', 'E01', 45, date '2026-04-03', 71);
select pg_temp.item(810045, 8100451, '10020', 5102, 1.5, 8.06, 0, 17);     -- 12,09 ICMS 2,06 PIS 0,20 COFINS 0,92
select pg_temp.fecha(810045);
select pg_temp.nota(810047, 81, 1, 0, '2D', 'E01', 47, date '2026-04-03', 71, p_situacao => 'C');
select pg_temp.item(810047, 8100471, '10050', 5102, 1, 9.49, 0, 17);
select pg_temp.fecha(810047);
-- Same series and day, but another taxpayer's coupon.
select pg_temp.nota(830016, 83, 1, 0, '2D', 'E01', 16, date '2026-04-03', 71);
select pg_temp.item(830016, 8300161, '10010', 5102, 1, 24.05, 0, 17);
select pg_temp.fecha(830016);
select pg_temp.nota(820008, 82, 1, 0, '2D', 'E02', 8, date '2026-04-06', 71);
select pg_temp.item(820008, 8200081, '10060', 5102, 4, 2.73, 0, 17);       -- 10,92 ICMS 1,86 PIS 0,18 COFINS 0,83
select pg_temp.fecha(820008, 8102);

insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, contador_reinicio,
                                 contador_reducao_z, valor_grande_total, valor_venda_bruta)
values (81001, 8101, 81, date '2026-04-03', 20, 1, 501, 150000.00, 48.10),
       (81002, 8101, 81, date '2026-04-03', 40, 1, 502, 150030.29, 30.29),
       (81003, 8101, 81, date '2026-04-03', 60, 1, 503, 150042.38, 21.58),
       (82001, 8102, 82, date '2026-04-06', 10, 2, 88, 5000.00, 10.92),
       (82002, 8102, 82, date '2026-04-07', 11, 2, 89, 5010.92, 0);
insert into tresk_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado)
values (810011, 81001, 1, 48.10),
       (810021, 81002, 1, 19.37), (810022, 81002, 3, 5.46), (810023, 81002, 3, 5.46),
       (810031, 81003, 1, 12.09), (810032, 81003, 6, 9.49),
       (820011, 82001, 1, 10.92);

-- Company 84 (a taxpayer of its own, in no generation of SetUpTestSuite): printer 8401 without a
-- model closes 20/04 twice, at COO 100 and 200, after coupons 99, 101, 150 and 250.
insert into tresk_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, uf,
                               endereco, numero, bairro, cep, perfil_efd)
values (84, 'EMPORIO DUAS REDUCOES LTDA', 'EMPORIO', 'J', '11555666000122', '280000030', 'MS',
        'RUA 14 DE JULHO', '50', 'CENTRO', '79002070', 'A');
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd, sat_numero_serie_equipamento)
values (8401, 84, '1', 'E84', 'IF 84', 'SN8401', null, null);
select pg_temp.nota(840099, 84, 1, 0, '2D', 'E84', 99, date '2026-04-20', 71);
select pg_temp.item(840099, 8400991, '10010', 5102, 1, 24.05, 0, 17);      -- PIS 0,40 COFINS 1,83
select pg_temp.fecha(840099);
select pg_temp.nota(840101, 84, 1, 0, '2D', 'E84', 101, date '2026-04-20', 71);
select pg_temp.item(840101, 8401011, '10010', 5102, 1, 24.05, 0, 17);
select pg_temp.fecha(840101);
select pg_temp.nota(840150, 84, 1, 0, '2D', 'E84', 150, date '2026-04-20', 71);
select pg_temp.item(840150, 8401501, '10010', 5102, 1, 24.05, 0, 17);
select pg_temp.fecha(840150);
select pg_temp.nota(840250, 84, 1, 0, '2D', 'E84', 250, date '2026-04-20', 71);
select pg_temp.item(840250, 8402501, '10010', 5102, 1, 24.05, 0, 17);
select pg_temp.fecha(840250);
insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, contador_reinicio,
                                 contador_reducao_z, valor_grande_total, valor_venda_bruta)
values (84001, 8401, 84, date '2026-04-20', 100, 1, 11, 1000.00, 24.05),
       (84002, 8401, 84, date '2026-04-20', 200, 1, 12, 1072.15, 72.15);

------------------------------------------------------------------------------------------------
-- C500: electricity bought by company 82 (two items, one without ICMS) and sold by company 81;
-- a cancelled bill of 81 and a bill sold by the profile-B company 83.
------------------------------------------------------------------------------------------------
select pg_temp.nota(820101, 82, 0, 1, '06', '1', 2604001, date '2026-04-20', 5, 110, p_entrada => date '2026-04-22',
                    p_obs => 'Conta de energia de abril de 2026');
select pg_temp.item(820101, 8201011, 'M2005', 1253, 1500, 0.90, 0, 17, false);  -- 1350,00 ICMS 229,50
select pg_temp.item(820101, 8201012, 'M2005', 1253, 100, 0.90, 90, 0, false);   -- 90,00
select pg_temp.fecha(820101);
update tresk_nfe.nota_fiscal set codigo_tipo_ligacao = 3, codigo_grupo_tensao = 8 where id_nota_fiscal = 820101;
select pg_temp.nota(810102, 81, 1, 0, '06', '1', 1001, date '2026-04-15', 81, 201);
select pg_temp.item(810102, 8101021, '80050', 5253, 300, 0.85, 0, 17);          -- 255,00 ICMS 43,35 PIS 4,21 COFINS 19,38
select pg_temp.fecha(810102);
update tresk_nfe.nota_fiscal set codigo_tipo_ligacao = 1, codigo_grupo_tensao = 3 where id_nota_fiscal = 810102;
select pg_temp.nota(810103, 81, 1, 0, '06', '1', 1002, date '2026-04-16', 81, 201, p_situacao => 'C');
select pg_temp.item(810103, 8101031, '80050', 5253, 100, 0.85, 0, 17);
select pg_temp.fecha(810103);
select pg_temp.nota(830104, 83, 1, 0, '06', '1', 55, date '2026-04-18', 81, 201);
select pg_temp.item(830104, 8301041, '80050', 5253, 100, 0.85, 0, 17);
select pg_temp.fecha(830104);

------------------------------------------------------------------------------------------------
-- CF-e SAT: equipment 8103 of the profile-A company 81 (C800), equipments 8301 and 8302 of the
-- profile-B company 83 (C860), 12/04.
------------------------------------------------------------------------------------------------
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, data_emissao, situacao)
values (810201, 81, 8103, 1201, date '2026-04-10', 'A'), (810202, 81, 8103, 1202, date '2026-04-10', 'C'),
       (830301, 83, 8301, 501, date '2026-04-12', 'A'), (830302, 83, 8301, 502, date '2026-04-12', 'A'),
       (830303, 83, 8301, 503, date '2026-04-12', 'C'), (830304, 83, 8302, 99, date '2026-04-12', 'A'),
       (830305, 83, 8302, 100, date '2026-04-12', 'A');
select pg_temp.nota(810201, 81, 1, 0, '59', null, 1201, date '2026-04-10', 72,
                    p_chave => '50260411222333000181599000040190012012012016');
select pg_temp.item(810201, 8102011, '10010', 5102, 1, 24.05, 0, 17, p_desconto => 1.00); -- 23,05 ICMS 3,92 PIS 0,38 COFINS 1,75
select pg_temp.fecha(810201, p_cupom => 810201);
select pg_temp.nota(810202, 81, 1, 0, '59', null, 1202, date '2026-04-10', 72, p_situacao => 'C',
                    p_chave => '50260411222333000181599000040190012022012027');
select pg_temp.item(810202, 8102021, '10020', 5102, 1, 8.06, 0, 17);
select pg_temp.fecha(810202, p_cupom => 810202);
select pg_temp.nota(830301, 83, 1, 0, '59', null, 501, date '2026-04-12', 72,
                    p_chave => '50260411444777000161599000011110005013005011');
select pg_temp.item(830301, 8303011, '10010', 5102, 1, 24.05, 0, 17);      -- ICMS 4,09
select pg_temp.fecha(830301, p_cupom => 830301);
select pg_temp.nota(830302, 83, 1, 0, '59', null, 502, date '2026-04-12', 72,
                    p_chave => '50260411444777000161599000011110005023005022');
select pg_temp.item(830302, 8303021, '10080', 5405, 2, 3.64, 60, 0);       -- 7,28
select pg_temp.fecha(830302, p_cupom => 830302);
select pg_temp.nota(830303, 83, 1, 0, '59', null, 503, date '2026-04-12', 72, p_situacao => 'C',
                    p_chave => '50260411444777000161599000011110005033005033');
select pg_temp.item(830303, 8303031, '10010', 5102, 1, 24.05, 0, 17);
select pg_temp.fecha(830303, p_cupom => 830303);
select pg_temp.nota(830304, 83, 1, 0, '59', null, 99, date '2026-04-12', 72,
                    p_chave => '50260411444777000161599000022220000993000990');
select pg_temp.item(830304, 8303041, '10040', 5102, 1, 19.37, 0, 17);      -- ICMS 3,29
select pg_temp.fecha(830304, p_cupom => 830304);
select pg_temp.nota(830305, 83, 1, 0, '59', null, 100, date '2026-04-12', 72,
                    p_chave => '50260411444777000161599000022220001003001005');
select pg_temp.item(830305, 8303051, '10060', 5102, 2, 2.73, 0, 17);       -- 5,46 ICMS 0,93
select pg_temp.fecha(830305, p_cupom => 830305);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8130001, 810201, 'Tributos aproximados:' || chr(13) || chr(10) || 'R$ 5,10'),
       (8130002, 810202, 'Cupom cancelado a pedido do cliente'),
       (8330001, 830301, 'Troca em até 30 dias'),
       (8330002, 830305, 'Troca em até 30 dias'),
       (8330003, 830302, 'Pedido 4471'),
       (8330004, 830303, 'Cupom cancelado');

------------------------------------------------------------------------------------------------
-- D100: the CT-e 3001 of company 81 to a consumer in Rio de Janeiro, substituting the cancelled
-- CT-e 3002; the road freight bill 5501 (series "U 1") of company 82 carrying its sale 77001 of
-- 31/03; the CT-e
-- 88001 received by company 81 with a base reduced by 150000,00 and the rate difference owed.
------------------------------------------------------------------------------------------------
select pg_temp.nota(810302, 81, 1, 0, '57', '1', 3002, date '2026-04-07', 82, 304, p_situacao => 'C',
                    p_chave => '50260411222333000181570010000030021000030021');
select pg_temp.item(810302, 8103021, 'M2006', 6357, 1, 800.00, 0, 12, false);
select pg_temp.fecha(810302);
select pg_temp.nota(810301, 81, 1, 0, '57', '1', 3001, date '2026-04-08', 82, 304, p_modalidade => 0,
                    p_chave => '50260411222333000181570010000030011000030016');
select pg_temp.item(810301, 8103011, 'M2006', 6357, 1, 800.00, 0, 12, false, p_cod_cta => '3.1.01.002'); -- ICMS 96,00
select pg_temp.fecha(810301);
update tresk_nfe.item_nota
   set base_calculo_icms_uf_destino = 800.00, aliquota_icms_interna_uf_destino = 20, aliquota_icms_interestadual = 12,
       aliquota_fcp_uf_destino = 2, valor_combate_pobreza = 16.00, valor_icms_inter_uf_destino = 64.00,
       valor_icms_inter_uf_rem = 0, valor_fundersul = 4.00
 where id_item_nota = 8103011;
insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao, chave_acesso,
                           tipo_cte, id_cte_substituido, chave_acesso_referenciado, id_cidade_inicio_prestacao,
                           id_cidade_fim_prestacao)
values (810302, 810302, 81, 3002, '1', date '2026-04-07', '50260411222333000181570010000030021000030021', 0, null,
        null, 1, 19),
       (810301, 810301, 81, 3001, '1', date '2026-04-08', '50260411222333000181570010000030011000030016', 3, 810302,
        '50260411222333000181570010000030021000030021', 1, 19);
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8140001, 810301, 'Frete conforme contrato 2026/15'),
       (8140002, 810301, 'Portaria CAT 66/2018: ajuste do ICMS da prestação');
insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal_ajuste, id_nota_fiscal, id_observacao_livro, tipo_ajuste,
                                          cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms,
                                          outros_valores)
values (8140001, 810301, 8140002, 'PC', 'SP10090718', 'Crédito outorgado na prestação de transporte', 800.00, 12,
        96.00, 0);

-- The CT-e number 3003 voided (situation "I", COD_SIT 05): no D100 line.
select pg_temp.nota(810305, 81, 1, 0, '57', '1', 3003, date '2026-04-09', 82, 304, p_situacao => 'I');
select pg_temp.item(810305, 8103051, 'M2006', 6357, 1, 10.00, 0, 12, false);
select pg_temp.fecha(810305);

select pg_temp.nota(820390, 82, 1, 0, '55', '1', 77001, date '2026-03-31', 1, 204);
select pg_temp.item(820390, 8203901, '10010', 6102, 60, 25.00, 0, 12);     -- 1500,00
select pg_temp.fecha(820390);
update tresk_nfe.nota_fiscal set quantidade_volumes = 12, peso_bruto = 300.500, peso_liquido = 290.250
 where id_nota_fiscal = 820390;
select pg_temp.nota(820303, 82, 1, 0, '08', ' U 1', 5501, date '2026-04-02', 82, 204, p_modalidade => 1);
select pg_temp.item(820303, 8203031, 'M2006', 6353, 1, 150.00, 0, 12, false); -- ICMS 18,00
select pg_temp.fecha(820303);
insert into tresk_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, sequencial_nota_saida_frete,
                                  sequencial_nota_saida, id_entidade_remetente, id_entidade_destinatario,
                                  id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total,
                                  valor_sec_cat, valor_despesas, valor_pedagio, valor_outros)
values (820303, 82, 5501, date '2026-04-02', 820303, 820390, 108, 204, 4, 8, ' HTZ4B21 ', 'MS', 0, 150.00,
        2.50, 3.00, 12.40, 0);

select pg_temp.nota(810304, 81, 0, 1, '57', '1', 88001, date '2026-04-14', 4, 109, p_entrada => date '2026-04-15',
                    p_chave => '50260469012386000158570010000880011000880010');
select pg_temp.item(810304, 8103041, 'M2006', 1353, 1, 250000.00, 20, 12, false);
update tresk_nfe.item_nota
   set aliquota_reducao_icms = 60, base_calculo_icms = 100000.00, valor_icms = 12000.00,
       valor_reducao_base_calculo = 150000.00, valor_icms_isentas = 150000.00,
       diferencial_aliquota_icms = 5, base_calculo_icms_diferencial = 250000.00, aliquota_icms_diferencial = 5,
       valor_icms_diferencial = 12500.00, cod_ajuste_difal = 'MS70000001'
 where id_item_nota = 8103041;
select pg_temp.fecha(810304);
update tresk_nfe.nota_fiscal set codigo_municipio_origem = 5002704, codigo_municipio_destino = 5003702
 where id_nota_fiscal = 810304;
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
values (8140003, 810304, 'Frete de material de uso e consumo');

------------------------------------------------------------------------------------------------
-- D500: a telephone bill received by company 81 whose two items go to two accounts, a service
-- of company 82 and one of the profile-B company 83.
------------------------------------------------------------------------------------------------
select pg_temp.nota(810401, 81, 0, 1, '22', ' A 1', 450012, date '2026-04-05', 71, 8901, p_entrada => date '2026-04-07');
select pg_temp.item(810401, 8104011, 'M8902', 1303, 1, 100.00, 0, 17, p_cod_cta => '3.2.01.004'); -- ICMS 17,00 PIS 1,65 COFINS 7,60
select pg_temp.item(810401, 8104012, 'M8902', 1303, 1, 50.00, 0, 17, p_cod_cta => '3.2.01.005');  -- ICMS 8,50 PIS 0,83 COFINS 3,80
select pg_temp.fecha(810401);
select pg_temp.nota(820402, 82, 1, 0, '21', '1', 1201, date '2026-04-09', 83, 201);
select pg_temp.item(820402, 8204021, '90021', 5303, 1, 300.00, 0, 17);     -- ICMS 51,00 PIS 4,95 COFINS 22,80
select pg_temp.fecha(820402);
select pg_temp.nota(830403, 83, 1, 0, '21', '1', 3, date '2026-04-11', 83, 201);
select pg_temp.item(830403, 8304031, '90021', 5303, 1, 120.00, 0, 17);
select pg_temp.fecha(830403);
