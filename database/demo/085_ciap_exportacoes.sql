-- Demo CIAP assets and exports of company 1 (COMERCIAL PANTANEIRA, Campo Grande/MS), May 2025,
-- so that EFD blocks G and 1 of that month have something to write:
--
--   asset 000101, an electric forklift bought from São Paulo in November 2024 (NF-e 45871,
--     ICMS 7% of 85,000.00 = 5,950.00 to appropriate in 48 instalments of 123.958333):
--     instalment 7 in May 2025, an opening balance (SI) of the month;
--   asset 000102, a truck scale bought in Mato Grosso do Sul in May 2025 (NF-e 3320, ICMS 17%
--     of 40,000.00 = 6,800.00, instalments of 141.666667): instalment 1, acquired in the
--     month (IM);
--   export invoice EXP-2505/01 to Paraguay (DU-E, bill of lading of 22/05/2025) of the order
--     invoiced by NF-e 8001 (rice and coffee), a direct export;
--   export invoice EXP-2505/02 to Paraguay (bill of lading of 26/05/2025) of the order
--     invoiced by NF-e 8002 (beans), an indirect export: the beans were bought with the export
--     purpose from Arrozeira Pantaneira (NF-e 118842), registered for the container.
--
-- Only the May row of each asset's CIAP ledger is kept here, so that no other month's file
-- carries block G. The assets are booked without an ICMS credit on their entry (the credit
-- goes through the CIAP instead), the exports are immune (CST 41). The documents move no
-- stock, keep totals that are the sums of their items and pass every check of the review.
-- Safe to apply again: rows already there are left as they are.

set local role tresk;

------------------------------------------------------------------------------------------------
-- Helpers of this file (session-local).
------------------------------------------------------------------------------------------------

\ir lib/digitos.sql

------------------------------------------------------------------------------------------------
-- Catalogues: the asset suppliers, the assets' materials, CFOPs and entry categories.
------------------------------------------------------------------------------------------------

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
values
  (120, 120, 'Máquinas e Equipamentos Paulista Ltda', 'J', pg_temp.cnpj('47123856'), pg_temp.ie('SP', '1129876543'),
   'SP', '01310100', 'Avenida Paulista', '1578', 'Bela Vista', 1, 0, 1, 'vendas@maquinaspaulista.com.br'),
  (121, 121, 'Balanças Pantanal Indústria Ltda', 'J', pg_temp.cnpj('58234917'), pg_temp.ie('MS', '28445566'),
   'MS', '79040000', 'Avenida Ceará', '455', 'Jardim dos Estados', 1, 0, 1, 'comercial@balancaspantanal.com.br')
on conflict do nothing;

insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values
  (5, 'Ativo imobilizado', 0)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                codigo_ncm, aliquota_icms_interno, data_cadastro)
values
  (4001, 'Empilhadeira elétrica 2,5 t', 'M', 'UN', 5, '84272010', 17, date '2024-11-18'),
  (4002, 'Balança rodoviária eletrônica 80 t', 'M', 'UN', 5, '84238900', 17, date '2025-05-12')
on conflict do nothing;

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1551, 'Compra de bem para o ativo imobilizado', 'E', 'DE'),
  (2551, 'Compra de bem para o ativo imobilizado', 'E', 'FE'),
  (1501, 'Entrada de mercadoria recebida com fim específico de exportação', 'E', 'DE'),
  (7501, 'Exportação de mercadorias recebidas com fim específico de exportação', 'S', 'EX')
on conflict do nothing;

insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0220,
       efd_registro0400, efd_registro0450, efd_registroc100, efd_registroc170, efd_registroc190,
       registro_50, registro_54, registro_75)
values
  (7, 'Compra para o ativo imobilizado', 1, 4, 'ent', 'imo', 1,1,1,1,1,1, 1,1,1, 1,1,1),
  (8, 'Compra com fim específico de exportação', 1, 4, 'ent', 'com', 1,1,1,1,1,1, 1,1,1, 1,1,1)
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- The asset register: account, cost centres, category.
------------------------------------------------------------------------------------------------

insert into tresk_fis.conta_contabil (codigo_conta_contabil, conta, classificacao, descricao, grupo_contas,
                                      tipo_classificacao, ativa, data_criacao)
values (1201, '1201', '1.2.3.01.0001', 'MÁQUINAS E EQUIPAMENTOS', '01', 'A', 1, date '2022-01-03')
on conflict do nothing;

insert into tresk_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, data_criacao) values
  ('LOG', 'LOGÍSTICA E EXPEDIÇÃO', 1, date '2022-01-03'),
  ('REC', 'RECEBIMENTO DE MERCADORIAS', 1, date '2022-01-03')
on conflict do nothing;

insert into tresk_fis.categoria (id_categoria, descricao, codigo_conta_aquisicao) values
  (1, 'Máquinas e equipamentos', 1201)
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- The documents, once.
------------------------------------------------------------------------------------------------

do $$
declare
  v_empresa text;
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal between 8501 and 8505) then
    return;
  end if;
  select cgc into strict v_empresa from tresk_fis.empresa where codigo_empresa = 1;

  -- Headers; the participant's data are the entity's. The totals are those of the items below.
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada,
         situacao, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest,
         modalidade_frete, forma_pagamento, valor_total, total_produtos, base_calculo_icms, valor_icms)
  select v.id, 1, v.tipo, v.emitente, 4, 'NFE', '1', v.numero,
         pg_temp.chave(case when v.emitente = 0 then 'MS' else e.uf end, v.emissao,
                       case when v.emitente = 0 then v_empresa else e.cpf_cnpj end, '55', '1', v.numero, v.id * 7919),
         lpad((150000000000000 + v.id)::text, 15, '0'),
         v.emissao, v.entrada, 'A', v.categoria, case when v.tipo = 0 then 'EN' else 'NF' end,
         e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, v.frete, 1, v.total, v.total, 0, 0
    from (values
      (8501, 0, 1, 45871, date '2024-11-14', date '2024-11-18', 7, 120, 1, 85000.00),
      (8502, 0, 1, 3320, date '2025-05-08', date '2025-05-12', 7, 121, 1, 40000.00),
      (8503, 1, 0, 8001, date '2025-05-20', date '2025-05-20', 6, 209, 0, 20760.00),
      (8504, 0, 1, 118842, date '2025-05-06', date '2025-05-07', 8, 108, 1, 6000.00),
      (8505, 1, 0, 8002, date '2025-05-23', date '2025-05-23', 6, 209, 0, 8100.00)
    ) as v(id, tipo, emitente, numero, emissao, entrada, categoria, entidade, frete, total)
    join tresk_ven.entidade e on e.id_entidade = v.entidade;

  -- Items: the assets in "other" values without credit (CST 90), the goods immune (CST 41).
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao,
         ncm, gtin, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item,
         valor_desconto, valor_frete, cst_icms, base_calculo_icms, aliquota_icms, valor_icms,
         valor_icms_isentas, valor_icms_outras, cst_ipi, valor_ipi,
         cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  select v.id, v.nota, v.numero, p.codigo_produto, case when p.codigo_produto is null then m.codigo_material end,
         coalesce(p.descricao, upper(m.nome)), m.codigo_ncm, p.codigo_barra, v.cfop,
         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida), v.qtd, v.unitario, v.total, 0, 0,
         v.cst, 0, 0, 0,
         case when v.cst = 41 then v.total else 0 end, case when v.cst = 90 then v.total else 0 end,
         case when v.nota in (8503, 8505) then 53 else 49 end, 0,
         v.pis, 0, 0, 0, v.pis, 0, 0, 0
    from (values
      (85011, 8501, 1, 'M4001', 2551, 1, 85000.00, 85000.00, 90, 98),
      (85021, 8502, 1, 'M4002', 1551, 1, 40000.00, 40000.00, 90, 98),
      (85031, 8503, 1, '10010', 7102, 800, 21.00, 16800.00, 41, 8),
      (85032, 8503, 2, '10040', 7102, 200, 19.80, 3960.00, 41, 8),
      (85041, 8504, 1, '10020', 1501, 1000, 6.00, 6000.00, 41, 98),
      (85051, 8505, 1, '10020', 7501, 1000, 8.10, 8100.00, 41, 8)
    ) as v(id, nota, numero, codigo, cfop, qtd, unitario, total, cst, pis)
    left join tresk_ven.produto p on p.codigo_produto = v.codigo
    join tresk_mat.material m on m.codigo_material = coalesce(p.codigo_material, substr(v.codigo, 2)::numeric);

  -- Purchase and sales notes with their item rows; the export notes bill their sales orders.
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
  select n.id_nota_fiscal, n.id_nota_fiscal, 1, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest,
         n.data_emissao, n.data_saida_entrada
    from tresk_nfe.nota_fiscal n where n.id_nota_fiscal in (8501, 8502, 8504);
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade, valor_unitario, codigo_almoxarifado)
  select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, coalesce(i.codigo_material, p.codigo_material),
         i.quantidade, i.valor_unitario, 1
    from tresk_nfe.item_nota i
    left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
   where i.id_nota_fiscal in (8501, 8502, 8504);

  insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, id_entidade, data_pedido, situacao) values
    (8501, 1, 209, date '2025-05-05', 'F'),
    (8502, 1, 209, date '2025-05-06', 'F');
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao, origem, sequencial_pedido)
  select n.id_nota_fiscal, n.id_nota_fiscal, 1, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest,
         n.data_emissao, 'P', case n.id_nota_fiscal when 8503 then 8501 else 8502 end
    from tresk_nfe.nota_fiscal n where n.id_nota_fiscal in (8503, 8505);
  insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, id_item_nota,
         sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe,
         codigo_almoxarifado)
  select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, p.sequencial_produto, i.quantidade, i.unidade_medida,
         i.valor_unitario, 0, 0, 1
    from tresk_nfe.item_nota i
    join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
   where i.id_nota_fiscal in (8503, 8505);

  ----------------------------------------------------------------------------------------------
  -- The assets and their May instalments.
  ----------------------------------------------------------------------------------------------
  insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, data_aquisicao,
         valor_original_ciap, valor_base_ciap, sequencial_item_entrada, codigo_objeto_custo, observacao_local, vida_util)
  values
    (8501, '000101', 1, 'EMPILHADEIRA ELETRICA 2,5 T', 1, date '2024-11-18', 5950.00, 85000.00, 85011, 'LOG',
     'Movimentação de paletes no depósito de expedição', 10),
    (8502, '000102', 1, 'BALANCA RODOVIARIA ELETRONICA 80 T', 1, date '2025-05-12', 6800.00, 40000.00, 85021, 'REC',
     'Pesagem das cargas recebidas e expedidas', 20);
  insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
  values
    (8501, 8501, 7, date '2025-05-31', 123.958333, 1),
    (8502, 8502, 1, date '2025-05-31', 141.666667, 1);

  ----------------------------------------------------------------------------------------------
  -- The exports: orders to Paraguay, their invoices and containers.
  ----------------------------------------------------------------------------------------------
  insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, numero_ordem, id_entidade, pais_destino) values
    (8501, 1, 'OV-2505/01', 209, 2),
    (8502, 1, 'OV-2505/02', 209, 2);
  insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, numero_invoice, tipo_declaracao_exp,
         numero_declaracao_exp, data_declaracao_exp, numero_re, numero_bl, data_bl, data_averbacao_sd)
  values
    (8501, 8501, 1, 'EXP-2505/01', 2, '25BR0001234567', date '2025-05-19', null, 'MSCPY2505001',
     date '2025-05-22', date '2025-05-27'),
    (8502, 8502, 1, 'EXP-2505/02', 2, '25BR0001234568', date '2025-05-21', null, 'MSCPY2505002',
     date '2025-05-26', date '2025-05-29');
  insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, exportacao_indireta,
         codigo_fornecedor_ind)
  values
    (8501, 8501, 8501, 'MSCU1234565', 0, null),
    (8502, 8502, 8502, 'MSCU7654328', 1, 108);
  insert into tresk_ven.container_export_indireta (id_container, sequencial_nota_entrada) values (8502, 8504);
end
$$;
