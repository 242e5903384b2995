-- Demo documents of June 2026 for the EFD blocks D, G and 1 that the other demo months lack.
--
-- Transport and communication services issued by company 1 (COMERCIAL PANTANEIRA, Campo
-- Grande/MS), so that block D lists issued documents of each kind:
--
--   CT-e 5101 (model 57) of the company's own fleet, Campo Grande to Dourados, for the
--     Supermercado Bom Preço (CIF: freight mode 0), ICMS 12% of 850.00 = 102.00, with its CT-e
--     data (start and end cities) and a tax-book observation;
--   CT-e 5102, its number voided (situation "I"): no D100 line;
--   road freight bill 801 (model 08) of 12/06/2026, FOB (freight mode 1), 180.00 at 12% =
--     21.60, with its freight record (collection Campo Grande, delivery Dourados, plate,
--     sender the company, recipient the customer) carrying the sale NF-e 8101 of the same day;
--   communication service 1201 (model 21) to a consumer of Dourados, 300.00 at 17% = 51.00.
--
-- CIAP and block 1 of company 1:
--   asset 000103, a pallet racking system of January 2023 written off (sold) on 25/06/2026,
--     its instalment 42 of 2,040.00 / 48 = 42.50 still active in June: besides its opening
--     balance (SI) line, a write-off (BA) and a removal (OT) line in G125;
--   three NF-e of series 2 issued in contingency (FS-DA, form 5) on 22/06/2026, numbers 8201
--     to 8203, under the contingency authorisation FSDA-MS-2026/0042 (record 1700).
-- Card sales of the Dourados branch (company 3, which declares record 1601): two coupons of
--   June paid by cards of the operator Rede Cartões Centro-Oeste, 120.00 + 85.50.
--
-- The CT-e received by the demo companies come from 030_documentos.sql, the telecommunication
-- bill received (model 22) from 080_ecf_cupom_telecomunicacao.sql. Totals are the sums of the
-- items and every tax its base times its rate rounded to two places.
-- Safe to apply again: nothing is inserted twice.

set local role tresk;

------------------------------------------------------------------------------------------------
-- The demo's check digits and document builders (session-local).
------------------------------------------------------------------------------------------------

\ir lib/digitos.sql

\ir lib/documentos.sql

------------------------------------------------------------------------------------------------
-- Catalogues: the CFOPs, the categories of issued transport and communication services, the
-- communication service, the company itself as the sender of the goods it carries, and the
-- card operator of the branch.
------------------------------------------------------------------------------------------------

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (5353, 'Prestação de serviço de transporte a estabelecimento comercial', 'S', 'DE'),
  (5307, 'Prestação de serviço de comunicação a não contribuinte', 'S', 'DE')
on conflict do nothing;

insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registro0150, efd_registrod100, efd_registrod190, efd_registrod500,
       efd_registrod510, efd_registrod590)
values
  (181, 'Prestação de serviço de transporte (CT-e)', 1, 6, 'sai', 'fre', 1, 1, 1, 0, 0, 0),
  (182, 'Prestação de serviço de transporte rodoviário (CTRC)', 1, 11, 'sai', 'fre', 1, 1, 1, 0, 0, 0),
  (183, 'Prestação de serviço de comunicação', 1, 12, 'sai', 'ser', 1, 0, 0, 1, 1, 1)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno, id_classificacao_item_nfe, data_cadastro)
values (1801, 'Serviço de comunicação de dados', 'P', 'SV', 4, 17, 2, date '2026-05-04')
on conflict do nothing;
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_unidade_medida)
values (1801, '90031', 1801, 'COMUNICACAO DE DADOS 50 MBPS', 1, 'SV')
on conflict do nothing;

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
values (181, 181, 'Comercial Pantaneira de Alimentos Ltda', 'J', '27.486.319/0001-25', '283479159', 'MS', '79002070',
        'Avenida Afonso Pena', '2440', 'Centro', 1, 0, 1, 'fiscal@pantaneira.com.br'),
       (182, 182, 'Rede Cartões Centro-Oeste S.A.', 'J', '50.123.456/0001-17', 'ISENTO', 'MS', '79002070',
        'Avenida Afonso Pena', '3100', 'Centro', 1, 0, 0, 'credenciamento@redecartoes.com.br')
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- The documents of June 2026
------------------------------------------------------------------------------------------------

do $$
declare
  v_chave text;
  k int;
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal = 180001) then
    return;
  end if;

  -- CT-e 5101 and the voided number 5102
  perform pg_temp.doc(180001, 1, 1, 0, '57', '1', 5101, date '2026-06-10', 181, 201, p_modalidade_frete => 0);
  perform pg_temp.item(180001, 'M2006', 5353, 1, 850.00, 0, 12, p_id => 1800011, p_pis_cofins => false);
  perform pg_temp.fecha(180001, false);
  select chave_acesso into v_chave from tresk_nfe.nota_fiscal where id_nota_fiscal = 180001;
  insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao,
                             chave_acesso, tipo_cte, id_cidade_inicio_prestacao, id_cidade_fim_prestacao)
  values (180001, 180001, 1, 5101, '1', date '2026-06-10', v_chave, 0, 1, 2);
  insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
  values (180101, 180001, 'Transporte de mercadorias em veículo próprio conforme pedido 2026/061');

  perform pg_temp.doc(180002, 1, 1, 0, '57', '1', 5102, date '2026-06-11', 181, 201, p_situacao => 'I');
  perform pg_temp.item(180002, 'M2006', 5353, 1, 850.00, 0, 12, p_id => 1800021, p_pis_cofins => false);
  perform pg_temp.fecha(180002, false);

  -- the sale NF-e 8101 and the road freight bill 801 that carries it
  perform pg_temp.doc(180003, 1, 1, 0, '55', '1', 8101, date '2026-06-12', 1, 201, p_modalidade_frete => 1);
  perform pg_temp.item(180003, '10010', 5102, 60, 25.00, 0, 17, p_id => 1800031);  -- 1500,00 ICMS 255,00
  perform pg_temp.fecha(180003, false);
  update tresk_nfe.nota_fiscal set quantidade_volumes = 6, peso_bruto = 306.000, peso_liquido = 300.000
   where id_nota_fiscal = 180003;

  perform pg_temp.doc(180004, 1, 1, 0, '08', '1', 801, date '2026-06-12', 182, 201, p_modalidade_frete => 1);
  perform pg_temp.item(180004, 'M2006', 5353, 1, 180.00, 0, 12, p_id => 1800041, p_pis_cofins => false);
  perform pg_temp.fecha(180004, false);
  insert into tresk_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, sequencial_nota_saida_frete,
                                    sequencial_nota_saida, id_entidade_remetente, id_entidade_destinatario,
                                    id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total,
                                    valor_sec_cat, valor_despesas, valor_pedagio, valor_outros)
  values (180004, 1, 801, date '2026-06-12', 180004, 180003, 181, 201, 1, 2, 'QAB2C34', 'MS', 1, 180.00,
          0, 0, 0, 0);

  -- the communication service 1201
  perform pg_temp.doc(180005, 1, 1, 0, '21', '1', 1201, date '2026-06-15', 183, 302);
  perform pg_temp.item(180005, '90031', 5307, 1, 300.00, 0, 17, p_id => 1800051);  -- ICMS 51,00
  perform pg_temp.fecha(180005, false);

  -- the NF-e issued in contingency, series 2
  insert into tresk_ven.parametros_nfe_contingencia (id_param_nfe_contingencia, codigo_empresa, numero_autorizacao)
  values (181, 1, 'FSDA-MS-2026/0042');
  for k in 1 .. 3 loop
    perform pg_temp.doc(180010 + k, 1, 1, 0, '55', '2', 8200 + k, date '2026-06-22', 1, 201);
    perform pg_temp.item(180010 + k, '10020', 5102, 10, 8.50, 0, 17, p_id => 1800110 + k);  -- 85,00 ICMS 14,45
    perform pg_temp.fecha(180010 + k, false);
  end loop;
  update tresk_nfe.nota_fiscal set forma_emissao = 5, id_param_nfe_contingencia = 181
   where id_nota_fiscal between 180011 and 180013;

  -- the asset written off in June
  insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, data_aquisicao, data_baixa,
         valor_original_ciap, valor_base_ciap, codigo_objeto_custo, observacao_local, vida_util)
  values (180001, '000103', 1, 'SISTEMA DE PORTA-PALETES 6 NIVEIS', 1, date '2023-01-16', date '2026-06-25', 2040.00,
          12000.00, 'LOG', 'Armazenagem no depósito de expedição', 10);
  insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
  values (180001, 180001, 42, date '2026-06-30', 42.500000, 1);

  -- card sales of the Dourados branch
  insert into tresk_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador)
  values (181, 'Vendas no balcão de Dourados', null);
  insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade)
  values (181, 'Rede Cartões Centro-Oeste', 182);
  insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, tipo_credito_debito)
  values (181, 181, 'C'), (182, 181, 'D');
  insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce,
         sequencial_categoria_pedido)
  values (180001, 3, date '2026-06-08', 'A', null, 181),
         (180002, 3, date '2026-06-19', 'A', null, 181);
  insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, id_cartao_tarifa, valor)
  values (180001, 180001, null, 181, 120.00),
         (180002, 180002, null, 182, 85.50);
end
$$;
