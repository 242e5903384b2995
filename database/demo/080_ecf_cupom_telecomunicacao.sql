-- Demo documents of the EFD families that the generated documents lack, all of company 1
-- (Campo Grande/MS, profile A) in May 2025:
--
--   fiscal printer 1 (series ECF1) with the Z reduction of 12/05/2025 (CRZ 412, COO 318) and
--   its two coupons 316 and 317, booked with the printer                 (C400 family)
--   SAT equipment 2 (serial 900012345) with the CF-e 4501 and 4502 of 14/05/2025; 4501 carries
--   a tax-book observation                                                (C800 family)
--   the telephone bill 2250514 of Pantanal Telecomunicações, received 12/05/2025 (D500 family)
--
-- with the catalogues they need: the ECF totaliser types, the NF-e item classes of utility and
-- communication bills, the categories of coupon sales and of telecommunication services, the
-- telecommunication supplier and its service. Totals are the sums of the items and every tax its
-- base times its rate rounded to two places, as in the other demo documents; the coupons moved
-- no stock, so the stock figures of the other demo months stay as they are.
--
-- Safe to apply again: nothing is inserted twice.

set local role tresk;

------------------------------------------------------------------------------------------------
-- Catalogues
------------------------------------------------------------------------------------------------

-- The totaliser code begins with the totaliser number for taxed totalisers (01T1700: the first
-- totaliser, ICMS at 17,00%).
insert into tresk_fis.tipo_totalizador_ecf (id_tipo_totalizador_ecf, codigo_totalizador, descricao, possui_carga_tributaria)
values
  (1, '01T1700', 'Tributado ICMS 17,00%', 1),
  (2, '02T1200', 'Tributado ICMS 12,00%', 1),
  (3, 'F1', 'Substituição tributária ICMS', 0),
  (4, 'I1', 'Isento ICMS', 0),
  (5, 'N1', 'Não incidência ICMS', 0),
  (6, 'Can-T', 'Cancelamentos ICMS', 0),
  (7, 'DT', 'Descontos ICMS', 0)
on conflict do nothing;

insert into tresk_fis.classificacao_item_nfe (id_classificacao_item_nfe, codigo, descricao) values
  (1, '0101', 'Assinatura de serviço de telefonia'),
  (2, '0104', 'Serviço medido de telefonia'),
  (3, '0601', 'Consumo de energia elétrica')
on conflict do nothing;

insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) values
  (1303, 'Aquisição de serviço de comunicação por estabelecimento comercial', 'E', 'DE')
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                aliquota_icms_interno, id_classificacao_item_nfe, data_cadastro)
values (2007, 'Serviço de telecomunicação', 'M', 'SV', 4, 17, 2, date '2024-01-10')
on conflict do nothing;

-- Coupon sales: the printer's coupons (model 2D) go to C400 by their category, the CF-e SAT
-- (model 59) to C800 by their model. Telecommunication services received: D500 without items.
insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registro0190, efd_registro0200, efd_registro0400, efd_registroc400)
values
  (71, 'Venda em ECF (cupom fiscal)', 1, 8, 'sai', 'ven', 1, 1, 1, 1),
  (72, 'Venda com CF-e SAT', 1, 9, 'sai', 'ven', 1, 1, 1, 0)
on conflict do nothing;

insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, id_modelo_documento_efd,
       operacao, sub_operacao, efd_registro0150, efd_registro0400, efd_registro0450, efd_registrod500, efd_registrod590)
values (71, 'Serviço de telecomunicação', 1, 13, 'ent', 'com', 1, 1, 1, 1, 1)
on conflict do nothing;

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms, e_mail)
values (112, 112, 'Pantanal Telecomunicações S.A.', 'J', '17.135.246/0001-73', '285512340', 'MS', '79002000',
        'Rua 14 de Julho', '1800', 'Centro', 1, 0, 1, 'faturas@pantanaltelecom.com.br')
on conflict do nothing;

-- The points of sale of the head office: a fiscal printer and a SAT equipment.
insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, descricao, serie_nota, modelo, numero_serie,
                           id_modelo_documento_efd, sat_numero_serie_equipamento)
values
  (1, 1, '001', 'Caixa 1 - loja Afonso Pena', 'ECF1', 'IF 3000 FI', 'DM0118MS000000123456', 8, null),
  (2, 1, '002', 'Caixa 2 - loja Afonso Pena', null, 'SAT CF-e', null, 9, '900012345')
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Document builders (session-local): a document, its items with their taxes, its totals and
-- its purchase or sales note.
------------------------------------------------------------------------------------------------

create function pg_temp.nota(p_id numeric, p_tipo int, p_emitente int, p_modelo text, p_serie text, p_numero numeric,
                             p_emissao date, p_categoria int, p_entidade numeric default null,
                             p_entrada date default null, p_chave text default null)
  returns numeric
  language plpgsql as $$
declare
  v_ent tresk_ven.entidade%rowtype;
begin
  select * into v_ent from tresk_ven.entidade where id_entidade = p_entidade;
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, categoria, origem,
         id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, consumidor_final, forma_pagamento)
  select p_id, 1, p_tipo, p_emitente, m.id_modelo_documento_efd,
         case p_modelo when '2D' then 'CF' when '59' then 'CFE' else 'NF' end,
         p_serie, p_numero, p_chave, p_emissao, coalesce(p_entrada, p_emissao), p_categoria,
         case when p_tipo = 0 then 'EN' else 'NF' end,
         p_entidade, v_ent.tipo_entidade, v_ent.cpf_cnpj, v_ent.rg_inscricao, v_ent.uf,
         case when p_entidade is null then 1 else 0 end, case when p_tipo = 1 then 0 else 1 end
    from tresk_fis.modelo_documento_efd m
   where m.codigo = p_modelo;
  return p_id;
end
$$;

\ir lib/notas.sql

-- p_codigo: a product code or "M" + material code. ICMS on the value less the discount for the
-- taxed situations; PIS and COFINS (1,65% and 7,6%) when p_pis_cofins.
create function pg_temp.item(p_nota numeric, p_id numeric, p_codigo text, p_cfop int, p_qtd numeric, p_unit numeric,
                             p_cst int, p_aliq numeric, p_pis_cofins boolean default true,
                             p_desconto numeric default 0, p_cod_cta text default null)
  returns void
  language plpgsql as $$
declare
  n       tresk_nfe.nota_fiscal%rowtype;
  v_prod  tresk_ven.produto%rowtype;
  v_mat   tresk_mat.material%rowtype;
  v_total numeric := round(p_qtd * p_unit, 2);
  v_op    numeric := round(p_qtd * p_unit, 2) - p_desconto;
  v_bc    numeric := 0;
  v_cst_pis int;
begin
  select * into strict n from tresk_nfe.nota_fiscal where id_nota_fiscal = p_nota;
  call pg_temp.produto_material(p_codigo, v_prod, v_mat);
  if p_cst % 100 in (0, 10, 20, 70, 90) and p_aliq > 0 then
    v_bc := v_op;
  end if;
  v_cst_pis := case when not p_pis_cofins then 98 when n.tipo_documento = 1 then 1 else 50 end;
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao,
         ncm, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto,
         cod_cta_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_reducao_base_calculo,
         valor_icms_isentas, valor_icms_outras, base_calculo_icms_st, valor_icms_st,
         cst_ipi, valor_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,
         cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  values (p_id, p_nota,
          (select coalesce(max(numero_item), 0) + 1 from tresk_nfe.item_nota where id_nota_fiscal = p_nota),
          v_prod.codigo_produto, case when v_prod.codigo_produto is null then v_mat.codigo_material end,
          coalesce(v_prod.descricao, upper(v_mat.nome)), v_mat.codigo_ncm, p_cfop,
          coalesce(v_prod.codigo_unidade_medida, v_mat.codigo_unidade_medida), p_qtd, p_unit, v_total, p_desconto,
          p_cod_cta, p_cst, v_bc, p_aliq, round(v_bc * p_aliq / 100, 2), 0,
          case when v_bc = 0 and p_cst % 100 in (40, 41, 50, 51) then v_op else 0 end,
          case when v_bc = 0 and p_cst % 100 not in (40, 41, 50, 51) then v_op else 0 end, 0, 0,
          case when n.tipo_documento = 1 then 53 else 49 end, 0,
          v_cst_pis, case when p_pis_cofins then v_op else 0 end, case when p_pis_cofins then 1.65 else 0 end,
          case when p_pis_cofins then round(v_op * 0.0165, 2) else 0 end,
          v_cst_pis, case when p_pis_cofins then v_op else 0 end, case when p_pis_cofins then 7.6 else 0 end,
          case when p_pis_cofins then round(v_op * 0.076, 2) else 0 end);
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
  if n.tipo_documento = 0 then
    call pg_temp.nota_entrada(n);
    insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
           quantidade, valor_unitario, codigo_almoxarifado)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, i.codigo_material, i.quantidade, i.valor_unitario,
           n.codigo_empresa
      from tresk_nfe.item_nota i where i.id_nota_fiscal = p_nota;
  else
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao, origem, sequencial_pdv, id_cupom)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, 'C', p_pdv, p_cupom);
    insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, id_item_nota,
           sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe,
           codigo_almoxarifado)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, p.sequencial_produto, i.quantidade, i.unidade_medida,
           i.valor_unitario, i.aliquota_icms, i.valor_icms, n.codigo_empresa
      from tresk_nfe.item_nota i
      join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
     where i.id_nota_fiscal = p_nota;
  end if;
end
$$;

------------------------------------------------------------------------------------------------
-- The documents of May 2025
------------------------------------------------------------------------------------------------

do $$
begin
  if exists (select 1 from tresk_nfe.nota_fiscal where id_nota_fiscal between 80001 and 80299) then
    return;
  end if;

  -- Printer 1, 12/05/2025: coupons 316 and 317 (55,38 and 8,19), then the Z reduction (COO 318).
  perform pg_temp.nota(80001, 1, 0, '2D', 'ECF1', 316, date '2025-05-12', 71);
  perform pg_temp.item(80001, 800011, '10010', 5102, 2, 24.05, 0, 17);   -- 48,10, ICMS 8,18
  perform pg_temp.item(80001, 800012, '10080', 5405, 2, 3.64, 60, 0);    -- 7,28 under ST
  perform pg_temp.fecha(80001, 1);
  perform pg_temp.nota(80002, 1, 0, '2D', 'ECF1', 317, date '2025-05-12', 71);
  perform pg_temp.item(80002, 800021, '10060', 5102, 3, 2.73, 0, 17);    -- 8,19, ICMS 1,39
  perform pg_temp.fecha(80002, 1);

  insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, contador_reinicio,
                                   contador_reducao_z, valor_grande_total, valor_venda_bruta)
  values (1, 1, 1, date '2025-05-12', 318, 1, 412, 386412.55, 63.57);
  insert into tresk_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado)
  values (1, 1, 1, 56.29), (2, 1, 3, 7.28);

  -- SAT equipment 2, 14/05/2025.
  insert into tresk_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, data_emissao, situacao,
                               sequencial_categoria_pedido, valor_total)
  values (80101, 1, 2, 4501, date '2025-05-14', 'A', 72, 38.74),
         (80102, 1, 2, 4502, date '2025-05-14', 'A', 72, 7.02);
  perform pg_temp.nota(80101, 1, 0, '59', null, 4501, date '2025-05-14', 72,
                       p_chave => '50250527486319000125599000123450045011045012');
  perform pg_temp.item(80101, 801011, '10040', 5102, 2, 19.37, 0, 17);   -- 38,74, ICMS 6,59
  perform pg_temp.fecha(80101, p_cupom => 80101);
  perform pg_temp.nota(80102, 1, 0, '59', null, 4502, date '2025-05-14', 72,
                       p_chave => '50250527486319000125599000123450045021045023');
  perform pg_temp.item(80102, 801021, '10030', 5102, 1, 7.02, 0, 17);    -- 7,02, ICMS 1,19
  perform pg_temp.fecha(80102, p_cupom => 80102);
  insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
  values (80101, 80101, 'Tributos aproximados: R$ 9,12 (Lei 12.741/2012)');

  -- Telephone bill of April, issued 10/05/2025 and received 12/05/2025.
  perform pg_temp.nota(80201, 0, 1, '22', '1', 2250514, date '2025-05-10', 71, 112, date '2025-05-12');
  perform pg_temp.item(80201, 802011, 'M2007', 1303, 1, 389.90, 0, 17, false, p_cod_cta => '3.2.01.004'); -- ICMS 66,28
  perform pg_temp.fecha(80201);
end
$$;
