-- Inconsistent demo documents: company 4 (PAULISTA, Campinas/SP), June 2025, so that the review
-- window of the period and the checks of the EFD button have something to show. Every other
-- company and month of the demo is consistent.
--
--   4601 sale NF-e 5/1 still without its authorisation protocol (being processed)
--   4602 sale NF-e 5/2 issued in FS-DA contingency, not yet authorised
--   4603 NFC-e 5/1 issued off-line, not yet authorised
--   4604 purchase NF-e 88410 from São Paulo typed without its access key
--   4605 purchase NF-e 45377 from Paraná whose item lacks the ICMS CST
--   4606 sale NF-e 5/3 to a customer in São Paulo under the interstate CFOP 6102
--   4607 purchase NF-e 7790 from Mato Grosso do Sul entered a day before its issue
--
-- 4602 and 4603 are contingency issues (the EFD button asks about them), the others stop the
-- EFD file. Apart from their faults the documents are sound: totals are the sums of their
-- items, each tax its base times its rate rounded to two places, participants as registered.
-- Held for review, they moved no stock.
--
-- Safe to apply again: the documents are inserted only when none of them is there.

set local role tresk;

\ir lib/digitos.sql

do $$
declare
  v_cnpj_empresa text;
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal between 4601 and 4607) then
    return;
  end if;
  select cgc into strict v_cnpj_empresa from tresk_fis.empresa where codigo_empresa = 4;

  -- Headers: the participant's data are the entity's.
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada,
         situacao, forma_emissao, consumidor_final, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest,
         inscricao_estadual_dest, uf_dest, modalidade_frete, forma_pagamento, informacoes_adicionais_fisco)
  select v.id, 4, v.tipo, v.emitente, m.id_modelo_documento_efd,
         case v.modelo when '55' then 'NFE' else 'NFCE' end, v.serie, v.numero,
         case when v.com_chave then
           pg_temp.chave(case when v.emitente = 0 then 'SP' else e.uf end, v.emissao,
                         case when v.emitente = 0 then v_cnpj_empresa else e.cpf_cnpj end,
                         v.modelo, v.serie, v.numero, v.id * 7919, v.forma) end,
         v.protocolo, v.emissao, v.entrada, 'A', v.forma, v.consumidor, v.categoria,
         case when v.tipo = 0 then 'EN' else 'NF' end,
         e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf, v.frete, v.pagamento, v.obs
    from (values
      (4601, 1, 0, '55', '5', 1, date '2025-06-05', date '2025-06-05', 1, true, null, 1, 0, 203, 0, 1,
       'Aguardando retorno da SEFAZ.'),
      (4602, 1, 0, '55', '5', 2, date '2025-06-11', date '2025-06-11', 5, true, null, 1, 0, 204, 0, 1,
       'Emitida em contingência FS-DA por falha de comunicação.'),
      (4603, 1, 0, '65', '5', 1, date '2025-06-13', date '2025-06-13', 9, true, null, 2, 1, 303, 9, 0, null),
      (4604, 0, 1, '55', '1', 88410, date '2025-06-16', date '2025-06-17', 1, false, '135250004604117', 1, 0, 101, 1, 1, null),
      (4605, 0, 1, '55', '1', 45377, date '2025-06-18', date '2025-06-20', 1, true, '141250004605203', 1, 0, 103, 1, 1, null),
      (4606, 1, 0, '55', '5', 3, date '2025-06-23', date '2025-06-23', 1, true, '135250004606331', 1, 0, 203, 0, 1, null),
      (4607, 0, 1, '55', '1', 7790, date '2025-06-26', date '2025-06-25', 1, true, '150250004607418', 1, 0, 108, 1, 1, null)
    ) as v(id, tipo, emitente, modelo, serie, numero, emissao, entrada, forma, com_chave, protocolo, categoria,
           consumidor, entidade, frete, pagamento, obs)
    join tresk_fis.modelo_documento_efd m on m.codigo = v.modelo
    join tresk_ven.entidade e on e.id_entidade = v.entidade;

  -- One item each. 4605's item has no CST; 4606 sells within the state under 6102.
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, gtin,
         codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, valor_frete,
         cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras,
         cst_ipi, valor_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,
         cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  select v.id, v.nota, 1, p.codigo_produto, p.descricao, p.codigo_ncm, p.codigo_barra, v.cfop, p.codigo_unidade_medida,
         v.quantidade, v.unitario, v.total, 0, 0, v.cst, v.total, v.aliquota, round(v.total * v.aliquota / 100, 2), 0, 0,
         case when n.tipo_documento = 1 then 53 else 49 end, 0,
         v.cst_pis, v.total, 1.65, round(v.total * 0.0165, 2), v.cst_pis, v.total, 7.6, round(v.total * 0.076, 2)
    from (values
      (46011, 4601, '10040', 5102, 20, 19.37, 387.40, 0, 18, 1),
      (46021, 4602, '10010', 6102, 30, 24.05, 721.50, 0, 12, 1),
      (46031, 4603, '10060', 5102, 3, 3.73, 11.19, 0, 18, 1),
      (46041, 4604, '10020', 1102, 100, 6.20, 620.00, 0, 18, 50),
      (46051, 4605, '10050', 2102, 50, 7.30, 365.00, null, 12, 50),
      (46061, 4606, '10030', 6102, 40, 7.02, 280.80, 0, 18, 1),
      (46071, 4607, '10040', 2102, 25, 14.90, 372.50, 0, 12, 50)
    ) as v(id, nota, produto, cfop, quantidade, unitario, total, cst, aliquota, cst_pis)
    join tresk_ven.produto p on p.codigo_produto = v.produto
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.nota;

  update tresk_nfe.nota_fiscal f
     set total_produtos = t.produtos, valor_desconto = 0, valor_frete = 0, base_calculo_icms = t.bc,
         valor_icms = t.icms, valor_pis = t.pis, valor_cofins = t.cofins, valor_total = t.produtos
    from (select id_nota_fiscal, sum(total_item) produtos, sum(base_calculo_icms) bc, sum(valor_icms) icms,
                 sum(valor_pis) pis, sum(valor_cofins) cofins
            from tresk_nfe.item_nota where id_nota_fiscal between 4601 and 4607 group by id_nota_fiscal) t
   where f.id_nota_fiscal = t.id_nota_fiscal;

  -- The purchase and sales notes behind them.
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
  select n.id_nota_fiscal, n.id_nota_fiscal, 4, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest,
         n.data_emissao, n.data_saida_entrada
    from tresk_nfe.nota_fiscal n where n.id_nota_fiscal between 4601 and 4607 and n.tipo_documento = 0;
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade, valor_unitario, codigo_almoxarifado)
  select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, p.codigo_material, i.quantidade, i.valor_unitario, 4
    from tresk_nfe.item_nota i
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 0
    join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
   where i.id_nota_fiscal between 4601 and 4607;

  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao)
  select n.id_nota_fiscal, n.id_nota_fiscal, 4, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest,
         n.data_emissao
    from tresk_nfe.nota_fiscal n where n.id_nota_fiscal between 4601 and 4607 and n.tipo_documento = 1;
  insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, id_item_nota,
         sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe,
         base_calculo_icms_st, valor_ipi, codigo_almoxarifado)
  select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, p.sequencial_produto, i.quantidade, i.unidade_medida,
         i.valor_unitario, i.aliquota_icms, i.valor_icms, null, 0, 4
    from tresk_nfe.item_nota i
    join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = i.id_nota_fiscal and n.tipo_documento = 1
    join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
   where i.id_nota_fiscal between 4601 and 4607;
end
$$;
