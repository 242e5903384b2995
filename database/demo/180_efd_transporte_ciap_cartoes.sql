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
-- Helpers of this file (session-local), as in 030_documentos.sql.
------------------------------------------------------------------------------------------------

create function pg_temp.chave(p_uf text, p_data date, p_cnpj text, p_modelo text, p_serie text,
                              p_numero numeric, p_codigo numeric) returns text
  language plpgsql immutable as $$
declare
  c text;
  s int := 0;
  dv int;
begin
  c := (array['50', '35', '41', '43', '42', '52', '51', '33'])[array_position(array['MS', 'SP', 'PR', 'RS', 'SC', 'GO', 'MT', 'RJ'], p_uf)]
       || to_char(p_data, 'YYMM') || lpad(regexp_replace(p_cnpj, '\D', '', 'g'), 14, '0')
       || p_modelo || lpad(coalesce(p_serie, '0'), 3, '0') || lpad(p_numero::text, 9, '0') || '1'
       || lpad((p_codigo % 100000000)::text, 8, '0');
  for k in 1 .. 43 loop
    s := s + substr(c, 44 - k, 1)::int * (2 + (k - 1) % 8);
  end loop;
  dv := 11 - s % 11;
  return c || case when dv >= 10 then 0 else dv end;
end
$$;

create function pg_temp.doc(p_id numeric, p_empresa numeric, p_tipo int, p_emitente int, p_modelo text,
                            p_serie text, p_numero numeric, p_emissao date, p_categoria int, p_entidade numeric,
                            p_situacao text default 'A', p_entrada date default null,
                            p_finalidade int default 1, p_extemporanea int default 0,
                            p_obs text default null, p_consumidor_final int default 0,
                            p_modalidade_frete int default 9, p_forma_pagamento int default 1)
  returns numeric
  language plpgsql as $$
declare
  v_modelo  numeric;
  v_ent     tresk_ven.entidade%rowtype;
  v_emissor text;
  v_uf      text;
  v_id      numeric := coalesce(p_id, nextval('tresk_nfe.sq_nota_fiscal'));
begin
  select id_modelo_documento_efd into strict v_modelo from tresk_fis.modelo_documento_efd where codigo = p_modelo;
  select * into v_ent from tresk_ven.entidade where id_entidade = p_entidade;
  if p_emitente = 0 then
    select cgc, uf into v_emissor, v_uf from tresk_fis.empresa where codigo_empresa = p_empresa;
  else
    v_emissor := v_ent.cpf_cnpj;
    v_uf := v_ent.uf;
  end if;
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada,
         situacao, finalidade_emissao, escrituracao_extemporanea, consumidor_final, categoria, origem,
         id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest,
         modalidade_frete, forma_pagamento, informacoes_adicionais_fisco)
  values (v_id, p_empresa, p_tipo, p_emitente, v_modelo,
          case p_modelo when '55' then 'NFE' when '65' then 'NFCE' when '57' then 'CTE' when '06' then 'NFEE' else 'NF' end,
          p_serie, p_numero,
          case when p_modelo in ('55', '65', '57') and v_emissor is not null
               then pg_temp.chave(v_uf, p_emissao, v_emissor, p_modelo, p_serie, p_numero, v_id * 7919) end,
          case when p_modelo in ('55', '65', '57') and p_situacao in ('A', 'C')
               then lpad((150000000000000 + v_id)::text, 15, '0') end,
          p_emissao, coalesce(p_entrada, p_emissao),
          p_situacao, p_finalidade, p_extemporanea, p_consumidor_final, p_categoria,
          case when p_tipo = 0 then 'EN' else 'NF' end,
          p_entidade, v_ent.tipo_entidade, v_ent.cpf_cnpj, v_ent.rg_inscricao, v_ent.uf,
          p_modalidade_frete, p_forma_pagamento, p_obs);
  return v_id;
end
$$;

create function pg_temp.item(p_nota numeric, p_codigo text, p_cfop int, p_qtd numeric, p_unit numeric,
                             p_cst int, p_aliq numeric default 0, p_reducao numeric default 0,
                             p_ipi numeric default 0, p_mva numeric default null, p_aliq_st numeric default null,
                             p_difal_interna numeric default null, p_fcp numeric default 0,
                             p_difal_entrada numeric default null, p_desconto numeric default 0,
                             p_frete numeric default 0, p_unidade text default null, p_id numeric default null,
                             p_pis_cofins boolean default true)
  returns numeric
  language plpgsql as $$
declare
  n        tresk_nfe.nota_fiscal%rowtype;
  v_prod   tresk_ven.produto%rowtype;
  v_mat    tresk_mat.material%rowtype;
  v_id     numeric := coalesce(p_id, nextval('tresk_nfe.sq_item_nota'));
  v_num    int;
  v_total  numeric;
  v_op     numeric;
  v_bc     numeric := 0;
  v_icms   numeric := 0;
  v_ipi    numeric := 0;
  v_bc_st  numeric;
  v_st     numeric;
  v_isen   numeric := 0;
  v_outr   numeric := 0;
  v_trib   int := p_cst % 100;
  v_pis_cst int;
  v_difal  numeric;
begin
  select * into strict n from tresk_nfe.nota_fiscal where id_nota_fiscal = p_nota;
  if p_codigo like 'M%' then
    select * into strict v_mat from tresk_mat.material where codigo_material = substr(p_codigo, 2)::numeric;
  else
    select * into strict v_prod from tresk_ven.produto where codigo_produto = p_codigo;
    select * into strict v_mat from tresk_mat.material where codigo_material = v_prod.codigo_material;
  end if;
  select coalesce(max(numero_item), 0) + 1 into v_num from tresk_nfe.item_nota where id_nota_fiscal = p_nota;

  v_total := round(p_qtd * p_unit, 2);
  v_op := v_total - p_desconto + p_frete;
  if p_ipi > 0 then
    v_ipi := round(v_total * p_ipi / 100, 2);
  end if;
  if v_trib in (0, 10, 20, 70, 90) and p_aliq > 0 then
    v_bc := round(v_op * (1 - p_reducao / 100), 2);
    v_icms := round(v_bc * p_aliq / 100, 2);
  end if;
  if p_mva is not null then
    v_bc_st := round((v_op + v_ipi) * (1 + p_mva / 100), 2);
    v_st := round(v_bc_st * p_aliq_st / 100, 2) - v_icms;
  end if;
  -- Book columns: accounting value = base + exempt + other.
  if v_trib in (40, 41, 50, 51) then
    v_isen := v_op;
  elsif v_bc = 0 then
    v_outr := v_op;
  else
    v_isen := v_op - v_bc;
  end if;
  v_outr := v_outr + v_ipi + coalesce(v_st, 0);
  v_pis_cst := case when not p_pis_cofins then 98 when n.tipo_documento = 1 then 1 else 50 end;
  if p_difal_entrada is not null then
    v_difal := round((v_op + v_ipi) * (p_difal_entrada - p_aliq) / 100, 2);
  end if;

  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao,
         ncm, cest, gtin, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item,
         valor_desconto, valor_frete, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, aliquota_reducao_icms,
         valor_reducao_base_calculo, valor_icms_isentas, valor_icms_outras,
         base_calculo_icms_st, aliquota_icms_st, mva_icms_st, valor_icms_st,
         cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi, valor_ipi_outras,
         cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins,
         base_calculo_icms_uf_destino, aliquota_icms_interna_uf_destino, aliquota_icms_interestadual,
         aliquota_fcp_uf_destino, valor_combate_pobreza, valor_icms_inter_uf_destino, valor_icms_inter_uf_rem,
         diferencial_aliquota_icms, base_calculo_icms_diferencial, aliquota_icms_diferencial, valor_icms_diferencial)
  values (v_id, p_nota, v_num, v_prod.codigo_produto,
          case when v_prod.codigo_produto is null then v_mat.codigo_material end,
          coalesce(v_prod.descricao, upper(v_mat.nome)), v_mat.codigo_ncm, v_mat.codigo_cest, v_prod.codigo_barra,
          p_cfop, coalesce(p_unidade, v_prod.codigo_unidade_medida, v_mat.codigo_unidade_medida),
          p_qtd, p_unit, v_total, p_desconto, p_frete,
          p_cst, v_bc, p_aliq, v_icms, nullif(p_reducao, 0),
          case when p_reducao > 0 then v_op - v_bc end, v_isen, v_outr,
          v_bc_st, p_aliq_st, p_mva, v_st,
          case when n.tipo_documento = 1 then case when v_ipi > 0 then 50 else 53 end else 49 end,
          case when v_ipi > 0 then v_total end, case when v_ipi > 0 then p_ipi end, v_ipi,
          case when n.tipo_documento = 0 and v_ipi > 0 then v_ipi end,
          v_pis_cst, case when p_pis_cofins then v_total - p_desconto else 0 end,
          case when p_pis_cofins then 1.65 else 0 end,
          case when p_pis_cofins then round((v_total - p_desconto) * 0.0165, 2) else 0 end,
          v_pis_cst, case when p_pis_cofins then v_total - p_desconto else 0 end,
          case when p_pis_cofins then 7.6 else 0 end,
          case when p_pis_cofins then round((v_total - p_desconto) * 0.076, 2) else 0 end,
          case when p_difal_interna is not null then v_op + v_ipi end,
          p_difal_interna, case when p_difal_interna is not null then p_aliq end,
          case when p_difal_interna is not null then p_fcp end,
          case when p_difal_interna is not null then round((v_op + v_ipi) * p_fcp / 100, 2) end,
          case when p_difal_interna is not null then round((v_op + v_ipi) * (p_difal_interna - p_aliq) / 100, 2) end,
          case when p_difal_interna is not null then 0 end,
          case when v_difal is not null then p_difal_entrada - p_aliq end,
          case when v_difal is not null then v_op + v_ipi end,
          case when v_difal is not null then p_difal_entrada - p_aliq end,
          v_difal);
  return v_id;
end
$$;

create function pg_temp.fecha(p_nota numeric) returns void
  language plpgsql as $$
declare
  n tresk_nfe.nota_fiscal%rowtype;
begin
  update tresk_nfe.nota_fiscal f
     set total_produtos = t.produtos, valor_desconto = t.desconto, valor_frete = t.frete,
         base_calculo_icms = t.bc, valor_icms = t.icms, base_calculo_icms_st = t.bc_st, valor_icms_st = t.st,
         valor_ipi = t.ipi, valor_pis = t.pis, valor_cofins = t.cofins,
         valor_total = t.produtos - t.desconto + t.frete + t.st + t.ipi
    from (select sum(total_item) produtos, sum(coalesce(valor_desconto, 0)) desconto,
                 sum(coalesce(valor_frete, 0)) frete, sum(coalesce(base_calculo_icms, 0)) bc,
                 sum(coalesce(valor_icms, 0)) icms, sum(coalesce(base_calculo_icms_st, 0)) bc_st,
                 sum(coalesce(valor_icms_st, 0)) st, sum(coalesce(valor_ipi, 0)) ipi,
                 sum(coalesce(valor_pis, 0)) pis, sum(coalesce(valor_cofins, 0)) cofins
            from tresk_nfe.item_nota where id_nota_fiscal = p_nota) t
   where f.id_nota_fiscal = p_nota
  returning f.* into n;

  if n.tipo_documento = 0 then
    insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
           sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao, n.data_saida_entrada);
    insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
           quantidade, valor_unitario, codigo_almoxarifado)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, coalesce(i.codigo_material, p.codigo_material),
           i.quantidade, i.valor_unitario, n.codigo_empresa
      from tresk_nfe.item_nota i
      left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
     where i.id_nota_fiscal = p_nota;
  else
    insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
           sequencial_categoria_pedido, id_entidade, data_emissao)
    values (n.id_nota_fiscal, n.id_nota_fiscal, n.codigo_empresa, n.numero_documento, n.serie, n.categoria,
            n.id_entidade_dest, n.data_emissao);
    insert into tresk_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, id_item_nota,
           sequencial_produto, quantidade, tipo_unidade_medida, valor_unitario, aliquota_icms, valor_icms_nfe,
           base_calculo_icms_st, valor_ipi, codigo_almoxarifado)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, p.sequencial_produto, i.quantidade, i.unidade_medida,
           i.valor_unitario, i.aliquota_icms, i.valor_icms, i.base_calculo_icms_st, i.valor_ipi, n.codigo_empresa
      from tresk_nfe.item_nota i
      join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
      join tresk_mat.material m on m.codigo_material = p.codigo_material and m.codigo_familia <> 4
     where i.id_nota_fiscal = p_nota;
    insert into tresk_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota,
           descricao, quantidade, valor_unitario, codigo_lst)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, i.descricao, i.quantidade, i.valor_unitario, '14.06'
      from tresk_nfe.item_nota i
      join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
      join tresk_mat.material m on m.codigo_material = p.codigo_material and m.codigo_familia = 4
     where i.id_nota_fiscal = p_nota;
  end if;

  -- Stock: goods only, of documents that moved them.
  if n.situacao = 'A' and n.finalidade_emissao <> 2 then
    insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem,
           quantidade, valor, id_item_nota)
    select n.codigo_empresa, m.codigo_material, n.data_saida_entrada, case when n.tipo_documento = 0 then 'E' else 'S' end,
           case when n.tipo_documento = 0 then 1 else -1 end * i.quantidade
             * coalesce((select c.fator_conversao from tresk_mat.conversao_unidade c
                          where c.codigo_material = m.codigo_material and c.codigo_unidade_medida = i.unidade_medida
                            and i.unidade_medida <> m.codigo_unidade_medida), 1),
           case when n.tipo_documento = 0 then i.total_item end, i.id_item_nota
      from tresk_nfe.item_nota i
      left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
      join tresk_mat.material m on m.codigo_material = coalesce(i.codigo_material, p.codigo_material)
     where i.id_nota_fiscal = p_nota
       and m.codigo_familia in (1, 2);
  end if;
end
$$;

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
  perform pg_temp.fecha(180001);
  select chave_acesso into v_chave from tresk_nfe.nota_fiscal where id_nota_fiscal = 180001;
  insert into tresk_fis.cte (id_cte, sequencial_nota_saida, codigo_empresa, numero_cte, serie, data_emissao,
                             chave_acesso, tipo_cte, id_cidade_inicio_prestacao, id_cidade_fim_prestacao)
  values (180001, 180001, 1, 5101, '1', date '2026-06-10', v_chave, 0, 1, 2);
  insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
  values (180101, 180001, 'Transporte de mercadorias em veículo próprio conforme pedido 2026/061');

  perform pg_temp.doc(180002, 1, 1, 0, '57', '1', 5102, date '2026-06-11', 181, 201, p_situacao => 'I');
  perform pg_temp.item(180002, 'M2006', 5353, 1, 850.00, 0, 12, p_id => 1800021, p_pis_cofins => false);
  perform pg_temp.fecha(180002);

  -- the sale NF-e 8101 and the road freight bill 801 that carries it
  perform pg_temp.doc(180003, 1, 1, 0, '55', '1', 8101, date '2026-06-12', 1, 201, p_modalidade_frete => 1);
  perform pg_temp.item(180003, '10010', 5102, 60, 25.00, 0, 17, p_id => 1800031);  -- 1500,00 ICMS 255,00
  perform pg_temp.fecha(180003);
  update tresk_nfe.nota_fiscal set quantidade_volumes = 6, peso_bruto = 306.000, peso_liquido = 300.000
   where id_nota_fiscal = 180003;

  perform pg_temp.doc(180004, 1, 1, 0, '08', '1', 801, date '2026-06-12', 182, 201, p_modalidade_frete => 1);
  perform pg_temp.item(180004, 'M2006', 5353, 1, 180.00, 0, 12, p_id => 1800041, p_pis_cofins => false);
  perform pg_temp.fecha(180004);
  insert into tresk_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, data_emissao, sequencial_nota_saida_frete,
                                    sequencial_nota_saida, id_entidade_remetente, id_entidade_destinatario,
                                    id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total,
                                    valor_sec_cat, valor_despesas, valor_pedagio, valor_outros)
  values (180004, 1, 801, date '2026-06-12', 180004, 180003, 181, 201, 1, 2, 'QAB2C34', 'MS', 1, 180.00,
          0, 0, 0, 0);

  -- the communication service 1201
  perform pg_temp.doc(180005, 1, 1, 0, '21', '1', 1201, date '2026-06-15', 183, 302);
  perform pg_temp.item(180005, '90031', 5307, 1, 300.00, 0, 17, p_id => 1800051);  -- ICMS 51,00
  perform pg_temp.fecha(180005);

  -- the NF-e issued in contingency, series 2
  insert into tresk_ven.parametros_nfe_contingencia (id_param_nfe_contingencia, codigo_empresa, numero_autorizacao)
  values (181, 1, 'FSDA-MS-2026/0042');
  for k in 1 .. 3 loop
    perform pg_temp.doc(180010 + k, 1, 1, 0, '55', '2', 8200 + k, date '2026-06-22', 1, 201);
    perform pg_temp.item(180010 + k, '10020', 5102, 10, 8.50, 0, 17, p_id => 1800110 + k);  -- 85,00 ICMS 14,45
    perform pg_temp.fecha(180010 + k);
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
