-- Document builders of the demo (session-local), after lib/digitos.sql. pg_temp.doc opens a
-- document, pg_temp.item adds an item with its taxes, pg_temp.fecha closes it: header totals
-- from the items, the purchase or sales note with its item rows, the stock movements.

\ir notas.sql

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

-- One item. p_codigo is a product code or "M" + material code. Rates in percent.
--   p_reducao       ICMS base reduction          p_ipi          IPI rate
--   p_mva, p_aliq_st ICMS ST as substitute        p_difal_interna destination rate of a sale
--   p_fcp           destination poverty fund      p_difal_entrada own internal rate of a use or
--                                                                consumption entry (DIFAL owed)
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
  call pg_temp.produto_material(p_codigo, v_prod, v_mat);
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

create function pg_temp.fecha(p_nota numeric, p_icms_item boolean default true) returns void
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
    call pg_temp.nota_entrada(n);
    -- with the item's own ICMS, which the transport documents of block D read (p_icms_item)
    insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
           quantidade, valor_unitario, codigo_almoxarifado, valor_total, situacao_tributaria_icms,
           codigo_natureza_operacao, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
    select i.id_item_nota, n.id_nota_fiscal, i.id_item_nota, coalesce(i.codigo_material, p.codigo_material),
           i.quantidade, i.valor_unitario, n.codigo_empresa, x.total_item, x.cst_icms,
           x.codigo_natureza_operacao, x.aliquota_icms, x.base_calculo_icms, x.valor_icms
      from tresk_nfe.item_nota i
      left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
      left join lateral (select i.total_item, lpad(i.cst_icms::text, 3, '0') cst_icms, i.codigo_natureza_operacao,
                                i.aliquota_icms, i.base_calculo_icms, i.valor_icms
                          where p_icms_item) x on true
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
