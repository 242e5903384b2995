-- Fixture of the DIME test, March 2027, in Santa Catarina. Companies 971 (head office) and 972
-- (its branch) are one taxpayer; 973 is another whose documents stay out.

insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf)
values (971, 'COMÉRCIO CATARINENSE DE FERRAGENS E MATERIAIS DE CONSTRUÇÃO LTDA', 'J', '83648477000105',
        '251.040.852', 'SC'),
       (972, 'COMÉRCIO CATARINENSE - FILIAL JOINVILLE', 'J', '83648477000105', '251.040.852', 'SC'),
       (973, 'OUTRO CONTRIBUINTE SC', 'J', '45231877000121', '254.999.992', 'SC');
insert into tresk_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, codigo_filial, descricao, coligada)
values (971, 971, 972, 2, 'Filial Joinville', 0);
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf)
values (9701, 971, date '2027-03-15', date '2027-12-31',
        'ANA CAROLINA DE OLIVEIRA ALBUQUERQUE CAVALCANTI DOS SANTOS', '529.982.247-25'),
       (9702, 971, date '2026-01-01', date '2027-02-28', 'JOSE ANTIGO', '11144477735');

insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)
values (9701, 'Outros débitos DIME', 'D', 0), (9702, 'Estorno DIME', 'D', 1);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (97101, 971, 'P', 2027, 3, date '2027-03-01', date '2027-03-31', 1000, 300, 12.34, 0, 50, 0,
        700.00, 1100, 350, 750, null),
       (97102, 971, 'P', 2027, 4, date '2027-04-01', date '2027-04-30', 0, 0, 0, 0, 0, 0, 0, 100, 500, 0, 400);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (9701, 97101, 9701, 87.66), (9702, 97101, 9702, 40);

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (2102, 'Compra para comercialização', 'E', 'FE'), (1252, 'Compra de energia elétrica', 'E', 'DE'),
  (5102, 'Venda de mercadoria adquirida', 'S', 'DE'), (6102, 'Venda de mercadoria adquirida', 'S', 'FE')
on conflict do nothing;
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, isenta_valor_contabil)
values (971, 'Compra DIME', 1, 4, 'ent', 0);
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, isenta_valor_contabil)
values (971, 'Venda DIME', 1, 4, 'sai', 0);

create function pg_temp.nota(p_id numeric, p_empresa numeric, p_tipo int, p_emissao date, p_uf text,
                             p_situacao text default 'A')
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, uf_dest)
  values (p_id, p_empresa, p_tipo, 1 - p_tipo, 4, '1', p_id, p_emissao, p_emissao, p_situacao,
          971, p_uf);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada,
         sequencial_categoria_entrada, data_emissao, data_livro)
  select p_id, p_id, p_empresa, p_id, 971, p_emissao, p_emissao where p_tipo = 0;
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida,
         sequencial_categoria_pedido, data_emissao)
  select p_id, p_id, p_empresa, p_id, 971, p_emissao where p_tipo = 1;
$$;
create function pg_temp.item(p_nota numeric, p_id numeric, p_cfop int, p_total numeric, p_base numeric default 0,
                             p_isentas numeric default 0, p_outras numeric default 0, p_st numeric default 0)
  returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, quantidade,
         valor_unitario, total_item, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas,
         valor_icms_outras, base_calculo_icms_st, valor_icms_st)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          p_cfop, 1, p_total, p_total, p_base, case when p_base > 0 then 10 else 0 end, round(p_base * 0.10, 2),
          p_isentas, p_outras, 0, p_st)
$$;

-- Entries: from São Paulo (1000 + ST 30 in the accounting value) and energy within the state.
select pg_temp.nota(970001, 971, 0, date '2027-03-05', 'SP');
select pg_temp.item(970001, 9700011, 2102, 1000, 1000, 0, 0, 30);
select pg_temp.nota(970002, 972, 0, date '2027-03-06', 'SC');
select pg_temp.item(970002, 9700021, 1252, 200, 0, 200, 0, 15);
select pg_temp.nota(970003, 971, 0, date '2027-03-07', 'SP', 'C');
select pg_temp.item(970003, 9700031, 2102, 999, 999);
select pg_temp.nota(970004, 973, 0, date '2027-03-07', 'SP');
select pg_temp.item(970004, 9700041, 2102, 888, 888);
-- Exits.
select pg_temp.nota(970101, 971, 1, date '2027-03-10', 'SC');
select pg_temp.item(970101, 9701011, 5102, 500, 500);
select pg_temp.nota(970102, 971, 1, date '2027-03-11', 'PR');
select pg_temp.item(970102, 9701021, 6102, 300, 300, 0, 20);

-- May 2027: the substitution quadro (exit invoices of a Sintegra-54 category with returns,
-- sales items, a loose invoice and a complement; the month's ST apportionment), the entry
-- credits of quadro 51 and exits billed to members' rural properties.
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno)
values (9703, 'Outros créditos DIME', 'C', 0), (9704, 'Estorno de crédito DIME', 'C', 1);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, deducao,
       imposto_recolher, total_debito, total_credito, saldo_devedor, saldo_credor_transportar)
values (97103, 971, 'P', 2027, 5, date '2027-05-01', date '2027-05-31', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms, valor)
values (9703, 97103, 9703, 7.5), (9704, 97103, 9704, 100), (9705, 97103, 9701, 55);
insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida, saldo_credor_periodo_anterior,
       imposto_recolher, saldo_credor_transportar)
values (97103, 'SC', 120, 10, 110, 0), (97103, 'PR', 30, 5, 25, 0);

insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, isenta_valor_contabil, registro_54)
values (972, 'Venda ST DIME', 1, 4, 'sai', 0, 1);

create function pg_temp.saida(p_id numeric, p_empresa numeric, p_categoria numeric, p_total numeric,
                              p_situacao text default 'A')
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, uf_dest, valor_total)
  values (p_id, p_empresa, 1, 0, 4, '1', p_id, date '2027-05-10', date '2027-05-10', p_situacao, p_categoria, 'SC',
          p_total);
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida,
         sequencial_categoria_pedido, data_emissao)
  values (p_id, p_id, p_empresa, p_id, p_categoria, date '2027-05-10');
$$;
-- 970201: two sales items (by the unit; by weight without ICMS), a loose line and a return.
select pg_temp.saida(970201, 971, 972, 202);
insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe, base_calculo_icms_st, valor_ipi)
values (970201, 970201, (select min(sequencial_produto) from tresk_ven.produto), 2, null, 'U', 50, 17, 17, 130, 5),
       (970202, 970201, (select min(sequencial_produto) from tresk_ven.produto), 3, 10.5, 'KG', 4, 0, 0, 0, 0);
insert into tresk_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, valor_total,
       ipi_valor, icms, valor_icms_nfe, base_calculo_icms_st)
values (970201, 970201, 'Montagem', 60, 0, 12, 7.2, 0);
insert into tresk_mat.nota_devolucao (nota_devolucao, sequencial_nota_saida) values (970201, 970201);
insert into tresk_mat.entrada_nota_devolucao (entrada_nota_devolucao, nota_devolucao) values (970201, 970201);
insert into tresk_mat.item_nota_devolucao (sequencial_item_nota_devolucao, entrada_nota_devolucao, quantidade,
       valor_unitario, valor_ipi_nfe, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, base_calculo_icms_st)
values (970201, 970201, 1, 20, 1, 20, 17, 3.4, 0);
-- 970202: a complement of 80 with its ICMS, ST and IPI lines (the total counts once).
select pg_temp.saida(970202, 971, 972, 80);
insert into tresk_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, imposto_debitado)
values (970202, 1, 1, 80, 9.6), (970202, 1, 4, 100, 5), (970202, 2, 1, 80, 4);
-- Left out: a cancelled invoice, the branch's invoice, an invoice of a category outside record 54.
select pg_temp.saida(970203, 971, 972, 1000, 'C');
select pg_temp.saida(970204, 972, 972, 500);
select pg_temp.saida(970207, 971, 971, 300);
insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto, quantidade,
       tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe, base_calculo_icms_st, valor_ipi)
select 970200 + n, n, (select min(sequencial_produto) from tresk_ven.produto), 1, 'U', v, 17, 1, 1, 1
  from (values (970203, 1000), (970204, 500), (970207, 300)) x(n, v);

-- Exits to SC billed to a member's property in RS, and through a point-of-sale sale to one in PR.
insert into tresk_coop.propriedade_rural (id_propriedade_rural, nome, uf)
values (9701, 'Fazenda Gaúcha', 'RS'), (9702, 'Sítio Paranaense', 'PR');
select pg_temp.saida(970205, 971, 971, 200);
select pg_temp.item(970205, 9702051, 5102, 200, 200);
update tresk_mat.nota_saida set id_propriedade_rural = 9701 where sequencial_nota_saida = 970205;
select pg_temp.saida(970206, 971, 971, 100);
select pg_temp.item(970206, 9702061, 5102, 100, 100);
insert into tresk_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) values (9701, 9702);
insert into tresk_fin.venda_pdv_nota (id_venda_pdv, sequencial_nota_saida) values (9701, 970206);

-- Entry credits: 970211 from SP with a repeated IPI line (counted once); left out: an invoice
-- from a state that is no state, a cancelled one and the branch's.
create function pg_temp.entrada(p_id numeric, p_empresa numeric, p_uf text, p_situacao text default 'A')
  returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, uf_dest, valor_total)
  values (p_id, p_empresa, 0, 1, 4, '1', p_id, date '2027-05-12', date '2027-05-12', p_situacao, 971, p_uf, 1000);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada,
         sequencial_categoria_entrada, data_emissao, data_livro)
  values (p_id, p_id, p_empresa, p_id, 971, date '2027-05-12', date '2027-05-12');
$$;
select pg_temp.entrada(970211, 971, 'SP');
insert into tresk_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, imposto_creditado)
values (970211, 11, 1, 500, 0), (970211, 2, 1, 0, 40), (970211, 2, 1, 0, 40), (970211, 1, 5, 0, 25),
       (970211, 1, 1, 1000, 120);
select pg_temp.entrada(970212, 971, 'XX');
select pg_temp.entrada(970213, 971, 'SP', 'C');
select pg_temp.entrada(970214, 972, 'SP');
insert into tresk_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, imposto_creditado)
values (970212, 11, 1, 999, 0), (970213, 11, 1, 777, 0), (970214, 11, 1, 666, 0);

-- June: several documents per CFOP from both codes of the establishment (971 and its branch
-- 972), an entry without its materials note, and a counter sale without the buyer's state.
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final)
values (97104, 971, 'P', 2027, 6, date '2027-06-01', date '2027-06-30');
select pg_temp.nota(970291, 971, 0, date '2027-06-02', 'SP');
select pg_temp.item(970291, 9702911, 2102, 1000, 1000);
select pg_temp.nota(970292, 972, 0, date '2027-06-03', 'SP');
select pg_temp.item(970292, 9702921, 2102, 500, 500);
select pg_temp.nota(970293, 971, 0, date '2027-06-04', 'SC');
select pg_temp.item(970293, 9702931, 1102, 300);
delete from tresk_mat.nota_entrada where id_nota_fiscal = 970293;
select pg_temp.nota(970294, 971, 1, date '2027-06-10', 'SC');
select pg_temp.item(970294, 9702941, 5102, 400, 400);
select pg_temp.nota(970295, 972, 1, date '2027-06-11', 'SC');
select pg_temp.item(970295, 9702951, 5102, 600, 600);
select pg_temp.nota(970296, 971, 1, date '2027-06-12', null);
select pg_temp.item(970296, 9702961, 5102, 100, 100);

-- March, the later columns of quadros 01 and 02: the purchase from SP with its ST base and a
-- rate difference, the sale to PR with the interstate DIFAL of both states.
update tresk_nfe.item_nota set base_calculo_icms_st = 400, valor_icms_diferencial = 60 where id_item_nota = 9700011;
update tresk_nfe.item_nota set valor_icms_inter_uf_destino = 9, valor_icms_inter_uf_rem = 3
 where id_item_nota = 9701021;

-- July: 971 keeps the tax of its livestock entries out of the books. Two livestock entries
-- (origem 'FE'), one taxed and one exempt, both zeroed by the rule; a purchase with base and
-- exempt amount and one with other amounts, both counted as they are.
insert into tresk_pec.parametros (codigo_empresa, imprime_imposto_livros) values (971, 0);
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final)
values (97105, 971, 'P', 2027, 7, date '2027-07-01', date '2027-07-31');
insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1101, 'Compra para industrialização', 'E', 'DE')
on conflict do nothing;
select pg_temp.nota(970301, 971, 0, date '2027-07-02', 'SC');
select pg_temp.item(970301, 9703011, 1101, 800, 800);
select pg_temp.nota(970302, 971, 0, date '2027-07-03', 'SC');
select pg_temp.item(970302, 9703021, 1101, 300, 0, 300);
update tresk_nfe.nota_fiscal set origem = 'FE' where id_nota_fiscal in (970301, 970302);
select pg_temp.nota(970303, 971, 0, date '2027-07-04', 'SP');
select pg_temp.item(970303, 9703031, 2102, 500, 400, 100);
select pg_temp.nota(970304, 971, 0, date '2027-07-05', 'SC');
select pg_temp.item(970304, 9703041, 1102, 150, 0, 0, 150);

-- March 2012, before the later columns of quadros 01 and 02: a purchase with ST and a sale.
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf)
values (9703, 971, date '2012-01-01', date '2012-12-31', 'MARIA DE 2012', '11144477735');
select pg_temp.nota(970311, 971, 0, date '2012-03-05', 'SP');
select pg_temp.item(970311, 9703111, 2102, 100, 100, 0, 0, 7);
update tresk_nfe.item_nota set base_calculo_icms_st = 140 where id_item_nota = 9703111;
select pg_temp.nota(970312, 971, 1, date '2012-03-06', 'SC');
select pg_temp.item(970312, 9703121, 5102, 50, 50);
