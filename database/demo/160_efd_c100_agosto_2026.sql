-- Demo documents of August 2026 of company 3 (Dourados/MS, 17%) for the C100 family of the EFD
-- file, beside the hand-made March 2025 (030_documentos.sql):
--
--   entries
--   160101 purchase of soft drinks from Campinas/SP under ICMS ST: 100 x 5.00 = 500.00 at 7%
--          = 35.00; ST base 500.00 + 40% = 700.00 x 17% - 35.00 = 84.00; total 584.00;
--   160102 purchase in the state under a special regime: sugar 200.00 with its ICMS of 34.00
--          relieved (CST 090), beans 100.00 at 17% = 17.00; total 300.00; one book observation;
--   exits (customer 201, Campo Grande/MS)
--   160001 rice 250.00 and the material 2001 (paper, no product) 50.00, both at 17%;
--   160002 beans 800.00 at 17% = 136.00 with FUNDERSUL of 4.00 and its observation;
--   160003 rice 1000.00 at 17% = 170.00 with FUNDERSUL of 5.00 and its observation;
--   160004 fuels under single-phase ICMS: diesel B14 1000 l x 6.00 (CST 053, deferred ICMS
--          1000.00 x 14% = 140.00) and gasoline C 100 l x 6.50 (CST 002, own ICMS on the
--          reference base 685.00 x 20% = 137.00).
--
-- Safe to apply again: nothing is inserted twice.

set local role tresk;

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, operacao_st_dief) values
  (5656, 'Venda de combustível adquirido de terceiros destinado a consumidor final', 'S', 'DE', null)
on conflict do nothing;

insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values (5, 'Combustíveis', 1)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                codigo_ncm, codigo_cest, aliquota_icms_interno, custo_mercado, data_cadastro)
values
  (1601, 'Óleo diesel B S10', 'P', 'LT', 5, '27101921', '0600600', 17, 5.40, date '2026-07-01'),
  (1602, 'Gasolina C comum', 'P', 'LT', 5, '27101259', '0600200', 17, 5.90, date '2026-07-01')
on conflict do nothing;

insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal,
                               codigo_barra, codigo_unidade_medida, codigo_ncm, custo)
values
  (1601, '16010', 1601, 'OLEO DIESEL B S10', 1, null, 'LT', '27101921', null),
  (1602, '16020', 1602, 'GASOLINA C COMUM', 1, null, 'LT', '27101259', null)
on conflict do nothing;

-- Purchases under a special regime of relief: C100 with items.
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, codigo_ajuste_dif_aliquota, nota_energia_eletrica, possui_regime_especial,
       efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0220, efd_registro0400, efd_registro0450,
       efd_registroc100, efd_registroc110, efd_registroc113, efd_registroc170, efd_registroc190,
       efd_registroc500, efd_registroc590, efd_registrod100, efd_registrod190,
       registro_50, registro_54, registro_70, registro_75)
values
  (160, 'Compra para revenda com regime especial', 1, 4, 'ent', 'com', null, 0, 1,
   1,1,1,1,1,1, 1,1,1,1,1, 0,0,0,0, 1,1,0,1)
on conflict do nothing;

\ir lib/digitos.sql

do $$
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal = 160001) then
    return;
  end if;

  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada, situacao,
         finalidade_emissao, escrituracao_extemporanea, consumidor_final, categoria, origem, id_entidade_dest, tipo_dest,
         cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, modalidade_frete, forma_pagamento, valor_total, total_produtos)
  select v.id, 3, v.tipo, v.emitente, 4, 'NFE', '1', v.numero,
         pg_temp.chave(case when v.emitente = 0 then 'MS' else ent.uf end, v.emissao,
                       case when v.emitente = 0 then '27486319000206' else ent.cpf_cnpj end, '55', '1', v.numero, v.id * 7919),
         lpad((150000000000000 + v.id)::text, 15, '0'), v.emissao, v.entrada, 'A', 1, 0, 0, v.categoria,
         case when v.tipo = 0 then 'EN' else 'NF' end, v.entidade, ent.tipo_entidade, ent.cpf_cnpj, ent.rg_inscricao,
         ent.uf, 9, 1, v.total, v.produtos
    from (values
      (160101, 0, 1, 52210, date '2026-08-03', date '2026-08-04', 1, 102, 584.00, 500.00),
      (160102, 0, 1, 7790, date '2026-08-06', date '2026-08-07', 160, 108, 300.00, 300.00),
      (160001, 1, 0, 8001, date '2026-08-05', date '2026-08-05', 1, 201, 300.00, 300.00),
      (160002, 1, 0, 8002, date '2026-08-10', date '2026-08-10', 1, 201, 800.00, 800.00),
      (160003, 1, 0, 8003, date '2026-08-11', date '2026-08-11', 1, 201, 1000.00, 1000.00),
      (160004, 1, 0, 8004, date '2026-08-12', date '2026-08-12', 1, 201, 6650.00, 6650.00)
    ) v(id, tipo, emitente, numero, emissao, entrada, categoria, entidade, total, produtos)
    join tresk_ven.entidade ent on ent.id_entidade = v.entidade;

  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao,
         codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, valor_frete,
         cst_icms, base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, aliquota_icms_st, mva_icms_st,
         valor_icms_st, cst_ipi, valor_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins,
         base_calculo_cofins, aliquota_cofins, valor_cofins, valor_desoneracao_icms, motivo_desoneracao_icms,
         tributacao_monofasica, indice_mistura, valor_fundersul)
  values
    (1601011, 160101, 1, '10070', null, 'REFRIGERANTE COLA 2L', 2403, 'UN', 100, 5.00, 500.00, 0, 0,
     10, 500.00, 7, 35.00, 700.00, 17, 40, 84.00, 49, 0, 50, 500.00, 1.65, 8.25, 50, 500.00, 7.6, 38.00,
     null, null, 0, null, null),
    (1601021, 160102, 1, '10050', null, 'ACUCAR CRISTAL 2KG', 1102, 'PC', 20, 10.00, 200.00, 0, 0,
     90, 0, 0, 0, null, null, null, null, 49, 0, 50, 200.00, 1.65, 3.30, 50, 200.00, 7.6, 15.20,
     34.00, 9, 0, null, null),
    (1601022, 160102, 2, '10020', null, 'FEIJAO CARIOCA PANTANAL 1KG', 1102, 'PC', 10, 10.00, 100.00, 0, 0,
     0, 100.00, 17, 17.00, null, null, null, null, 49, 0, 50, 100.00, 1.65, 1.65, 50, 100.00, 7.6, 7.60,
     null, null, 0, null, null),
    (1600011, 160001, 1, '10010', null, 'ARROZ TIPO 1 PANTANAL 5KG', 5102, 'PC', 10, 25.00, 250.00, 0, 0,
     0, 250.00, 17, 42.50, null, null, null, null, 53, 0, 1, 250.00, 1.65, 4.13, 1, 250.00, 7.6, 19.00,
     null, null, 0, null, null),
    (1600012, 160001, 2, null, 2001, 'Papel sulfite A4 75 g', 5102, 'RS', 2, 25.00, 50.00, 0, 0,
     0, 50.00, 17, 8.50, null, null, null, null, 53, 0, 1, 50.00, 1.65, 0.83, 1, 50.00, 7.6, 3.80,
     null, null, 0, null, null),
    (1600021, 160002, 1, '10020', null, 'FEIJAO CARIOCA PANTANAL 1KG', 5102, 'PC', 100, 8.00, 800.00, 0, 0,
     0, 800.00, 17, 136.00, null, null, null, null, 53, 0, 1, 800.00, 1.65, 13.20, 1, 800.00, 7.6, 60.80,
     null, null, 0, null, 4.00),
    (1600031, 160003, 1, '10010', null, 'ARROZ TIPO 1 PANTANAL 5KG', 5102, 'PC', 40, 25.00, 1000.00, 0, 0,
     0, 1000.00, 17, 170.00, null, null, null, null, 53, 0, 1, 1000.00, 1.65, 16.50, 1, 1000.00, 7.6, 76.00,
     null, null, 0, null, 5.00),
    (1600041, 160004, 1, '16010', null, 'OLEO DIESEL B S10', 5656, 'LT', 1000, 6.00, 6000.00, 0, 0,
     53, 1000.00, 14, 140.00, null, null, null, null, 53, 0, 4, 0, 0, 0, 4, 0, 0, 0,
     null, null, 1, 14, null),
    (1600042, 160004, 2, '16020', null, 'GASOLINA C COMUM', 5656, 'LT', 100, 6.50, 650.00, 0, 0,
     2, 685.00, 20, 137.00, null, null, null, null, 53, 0, 4, 0, 0, 0, 4, 0, 0, 0,
     null, null, 1, null, null);

  -- The document totals are the sums of the items.
  update tresk_nfe.nota_fiscal n
     set total_produtos = i.produtos, base_calculo_icms = i.bc, valor_icms = i.icms, valor_icms_st = i.st,
         valor_ipi = i.ipi, valor_pis = i.pis, valor_cofins = i.cofins, valor_total = i.contabil
    from (select id_nota_fiscal, sum(total_item) produtos, sum(coalesce(base_calculo_icms, 0)) bc,
                 sum(coalesce(valor_icms, 0)) icms, sum(coalesce(valor_icms_st, 0)) st, sum(coalesce(valor_ipi, 0)) ipi,
                 sum(coalesce(valor_pis, 0)) pis, sum(coalesce(valor_cofins, 0)) cofins,
                 sum(total_item - coalesce(valor_desconto, 0) + coalesce(valor_frete, 0) + coalesce(valor_icms_st, 0)
                     + coalesce(valor_ipi, 0)) contabil
            from tresk_nfe.item_nota
           where id_nota_fiscal in (160101, 160102, 160001, 160002, 160003, 160004)
           group by id_nota_fiscal) i
   where n.id_nota_fiscal = i.id_nota_fiscal;

  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
  values (160101, 160101, 3, 52210, '1', 1, 102, date '2026-08-03', date '2026-08-04'),
         (160102, 160102, 3, 7790, '1', 160, 108, date '2026-08-06', date '2026-08-07');

  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao, origem)
  values (160001, 160001, 3, 8001, '1', 1, 201, date '2026-08-05', 'M'),
         (160002, 160002, 3, 8002, '1', 1, 201, date '2026-08-10', 'M'),
         (160003, 160003, 3, 8003, '1', 1, 201, date '2026-08-11', 'M'),
         (160004, 160004, 3, 8004, '1', 1, 201, date '2026-08-12', 'M');

  insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao, tipo_ajuste_observacao)
  values (160121, 160102, 'ICMS desonerado conforme regime especial - Termo de Acordo 1234/2026.', null),
         (160022, 160002, 'Recolhimento da contribuição destinada ao FUNDERSUL', null),
         (160023, 160003, 'Recolhimento da contribuição destinada ao FUNDERSUL', null);
end
$$;
