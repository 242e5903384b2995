-- Assets, inventory and grain stock of company 24 (LAGOAS COMERCIO DE CEREAIS, Três Lagoas/MS),
-- so that its demo months (210_empresa_leiautes.sql) write blocks G, H and K where their layout
-- has them:
--
--   CIAP (block G, the months from March 2011 on): four assets, each bought in April and
--     credited in 48 monthly instalments, so that every March from 2011 to 2025 (and September
--     2012) holds one instalment of the asset of its four-year span:
--       000241 truck scale 60 t, NF-e 5127 of 14/04/2010 from Balanças Pantanal (MS), ICMS 17%
--              of 72,000.00 = 12,240.00, instalments of 255.00 (March 2011 to March 2014);
--       000242 grain dryer 60 t/h, NF-e 31844 of 10/04/2014 from Máquinas e Equipamentos
--              Paulista (SP), ICMS 7% of 180,000.00 = 12,600.00, instalments of 262.50 (2015-2018);
--       000243 diesel forklift 3 t, NF-e 48210 of 09/04/2018 from the same supplier, ICMS 7% of
--              96,000.00 = 6,720.00, instalments of 140.00 (2019-2022);
--       000244 bucket elevator 40 t/h, NF-e 9086 of 12/04/2022 from Balanças Pantanal, ICMS 17%
--              of 54,000.00 = 9,180.00, instalments of 191.25 (2023-2025).
--     The assets are booked without an ICMS credit on their entry (the credit goes through the
--     CIAP, as company 1's are); their entry months have no demo period. Each month's credit,
--     the instalments times the share of taxed and exported exits that record G110 computes,
--     is the period's "CRÉDITO DO ATIVO PERMANENTE - CIAP" line (MS020001), which the
--     computation in 900_apuracao_fechamento.sql adds to the other credits of block E.
--   Grain stock (block K, from March 2017): soybeans and maize in bulk, goods for resale (type
--     00) kept in the company's own silo, bought at each harvest (February) and shipped until
--     May; a period with block K writes it restricted to the stock balances (K200), as a
--     wholesaler does.
--   Inventory (block H): the stock of each period's last day (the base date the generator
--     window proposes), the quantity times the average cost of the entries, which the file takes
--     from the system's values; it is also saved as the period's last processing, as the
--     window's "Valores do Sistema" saves it, so that its grid and "Último Processamento" show it.
--
-- Safe to apply again: nothing is added when the assets are there.

set local role tresk;

-- Record G110 as each layout's generator reads it (the folder of its layout or the nearest one
-- it derives from that has the file), its fragments in place as the build puts them.
\set expande_sql :fiscal_raiz '/cmake/ExpandSql.cmake'
\set G110_004 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/first/004/Q_RegistroG110.sql -P :'expande_sql'`
\set G110_009 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/layouts005/009/Q_RegistroG110.sql -P :'expande_sql'`
\set G110_012 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/layouts010/013/Q_RegistroG110.sql -DFOLDER=efd/layouts010/012 -P :'expande_sql'`
\set G110_013 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/layouts010/013/Q_RegistroG110.sql -P :'expande_sql'`
\set G110_016 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/layouts010/013/Q_RegistroG110.sql -DFOLDER=efd/layouts010/016 -P :'expande_sql'`
\set G110_019 `cmake -DSOURCE_ROOT=:'fiscal_raiz' -DQUERY=efd/current/019/Q_RegistroG110.sql -P :'expande_sql'`

-- The later layouts' period queries read the run's copy of the period's documents; nothing
-- changes them here, so the views themselves stand for it.
create or replace temp view efd_nota_saida as select * from tresk_fis.v_nota_saida_icms;
create or replace temp view efd_nota_entrada as select * from tresk_fis.v_nota_entrada_icms;

create temp table demo_g110 (leiaute text primary key, texto text not null) on commit drop;
-- An empty text is an expansion that failed (its message is above): the not-null stops the load.
insert into demo_g110
select v.leiaute, case when v.leiaute = '004' then nullif(:'G110_004', '')
                       when v.leiaute <= '009' then nullif(:'G110_009', '')
                       when v.leiaute <= '012' then nullif(:'G110_012', '')
                       when v.leiaute = '013' then nullif(:'G110_013', '')
                       when v.leiaute = '016' then nullif(:'G110_016', '')
                       else nullif(:'G110_019', '') end
  from (select lpad(l::text, 3, '0') leiaute from generate_series(4, 19) l) v;

insert into tresk_mat.familia (codigo_familia, descricao, imprime_inventario) values
  (24, 'Grãos a granel', 1)
on conflict do nothing;

insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
                                codigo_ncm, aliquota_icms_interno, id_tipo_item_efd, custo_mercado, data_cadastro)
values
  (2401, 'Balança rodoviária eletrônica 60 t', 'M', 'UN', 5, '84238900', 17, 9, null, date '2010-04-14'),
  (2402, 'Secador de grãos 60 t/h', 'M', 'UN', 5, '84193100', 17, 9, null, date '2014-04-10'),
  (2403, 'Empilhadeira a diesel 3 t', 'M', 'UN', 5, '84272090', 17, 9, null, date '2018-04-09'),
  (2404, 'Elevador de canecas 40 t/h', 'M', 'UN', 5, '84282090', 17, 9, null, date '2022-04-12'),
  (2411, 'Soja em grão a granel', 'M', 'KG', 24, '12019000', 12, 1, 1.10, date '2017-01-02'),
  (2412, 'Milho em grão a granel', 'M', 'KG', 24, '10059010', 12, 1, 0.50, date '2017-01-02')
on conflict do nothing;

insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada)
values (2401, 24, 'Silo graneleiro', 0, null)
on conflict do nothing;

-- The periods from March 2017 on keep block K restricted to the stock balances.
update tresk_fis.apuracao_icms
   set gera_bloco_k = 1, bloco_k_completo = 1
 where codigo_empresa = 24 and data_inicial >= date '2017-01-01' and data_apuracao is null;

do $$
declare
  p record;
  v_sql text;
  v_credito numeric;
begin
  if exists (select 1 from tresk_fis.bem where id_bem between 2401 and 2404) then
    return;
  end if;

  -- The assets' entry documents.
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada,
         situacao, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest,
         modalidade_frete, forma_pagamento, valor_total, total_produtos, base_calculo_icms, valor_icms)
  select v.id, 24, 0, 1, 4, 'NFE', '1', v.numero, k.base || case when d.s % 11 < 2 then 0 else 11 - d.s % 11 end,
         lpad((150000000000000 + v.id)::text, 15, '0'),
         v.emissao, v.entrada, 'A', 7, 'EN', e.id_entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf,
         1, 1, v.total, v.total, 0, 0
    from (values
      (240101, 5127, date '2010-04-12', date '2010-04-14', 121, 72000.00),
      (240102, 31844, date '2014-04-07', date '2014-04-10', 120, 180000.00),
      (240103, 48210, date '2018-04-05', date '2018-04-09', 120, 96000.00),
      (240104, 9086, date '2022-04-11', date '2022-04-12', 121, 54000.00)
    ) as v(id, numero, emissao, entrada, entidade, total)
    join tresk_ven.entidade e on e.id_entidade = v.entidade
    -- the NF-e access key of a normal emission, its check digit modulo 11 (0 for remainders 0 and 1)
   cross join lateral (select case e.uf when 'MS' then '50' else '35' end || to_char(v.emissao, 'YYMM')
                              || lpad(regexp_replace(e.cpf_cnpj, '\D', '', 'g'), 14, '0') || '55001'
                              || lpad(v.numero::text, 9, '0') || '1' || lpad((v.id * 7919 % 100000000)::text, 8, '0') base) k
   cross join lateral (select sum(substr(k.base, 44 - j, 1)::int * (2 + (j - 1) % 8)) s
                         from generate_series(1, 43) j) d;

  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, descricao, ncm,
         codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, valor_frete,
         cst_icms, base_calculo_icms, aliquota_icms, valor_icms, valor_icms_isentas, valor_icms_outras,
         cst_ipi, valor_ipi, cst_pis, base_calculo_pis, aliquota_pis, valor_pis,
         cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins)
  select n.id_nota_fiscal * 10 + 1, n.id_nota_fiscal, 1, m.codigo_material, upper(m.nome), m.codigo_ncm,
         case when n.uf_dest = 'MS' then 1551 else 2551 end, m.codigo_unidade_medida, 1, n.total_produtos,
         n.total_produtos, 0, 0, 90, 0, 0, 0, 0, n.total_produtos, 49, 0, 98, 0, 0, 0, 98, 0, 0, 0
    from tresk_nfe.nota_fiscal n
    join tresk_mat.material m on m.codigo_material = n.id_nota_fiscal - 240101 + 2401
   where n.id_nota_fiscal between 240101 and 240104;

  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
  select n.id_nota_fiscal, n.id_nota_fiscal, 24, n.numero_documento, n.serie, n.categoria, n.id_entidade_dest,
         n.data_emissao, n.data_saida_entrada
    from tresk_nfe.nota_fiscal n where n.id_nota_fiscal between 240101 and 240104;
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade, valor_unitario, codigo_almoxarifado)
  select i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, i.codigo_material, i.quantidade, i.valor_unitario, 24
    from tresk_nfe.item_nota i where i.id_nota_fiscal between 240101 and 240104;

  -- The assets and their whole CIAP ledger: instalment k in the (k-1)th month after the entry.
  insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, data_aquisicao,
         valor_original_ciap, valor_base_ciap, sequencial_item_entrada, codigo_objeto_custo, observacao_local, vida_util)
  values
    (2401, '000241', 24, 'BALANCA RODOVIARIA ELETRONICA 60 T', 1, date '2010-04-14', 12240.00, 72000.00, 2401011,
     'REC', 'Pesagem dos caminhões de grãos recebidos e expedidos', 20),
    (2402, '000242', 24, 'SECADOR DE GRAOS 60 T/H', 1, date '2014-04-10', 12600.00, 180000.00, 2401021,
     'REC', 'Secagem dos grãos recebidos na safra', 10),
    (2403, '000243', 24, 'EMPILHADEIRA A DIESEL 3 T', 1, date '2018-04-09', 6720.00, 96000.00, 2401031,
     'LOG', 'Movimentação de sacaria e paletes no armazém', 10),
    (2404, '000244', 24, 'ELEVADOR DE CANECAS 40 T/H', 1, date '2022-04-12', 9180.00, 54000.00, 2401041,
     'REC', 'Carga dos silos graneleiros', 10);
  insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
  select b.id_bem * 100 + k, b.id_bem, k,
         (date_trunc('month', b.data_aquisicao) + make_interval(months => k) - interval '1 day')::date,
         round(b.valor_original_ciap / 48, 6), 1
    from tresk_fis.bem b, generate_series(1, 48) k
   where b.id_bem between 2401 and 2404;

  -- The grain stock: the harvest bought in February, what the period's end holds shipped in May.
  insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor)
  select 2401, g.material, v.data, v.origem, v.qtd, v.valor
    from generate_series(2017, 2025) y
   cross join (values (2411, 180000, 30000, 1.10, 0.12), (2412, 240000, 45000, 0.50, 0.06)) as g(material, compra, saldo, preco, passo)
   cross join lateral (values
      (make_date(y, 2, 20), 'E', g.compra::numeric, round(g.compra * (g.preco + g.passo * (y - 2017)), 2)),
      (make_date(y, 3, 24), 'S', -(g.compra - g.saldo - 1000 * (y - 2017))::numeric, null),
      (make_date(y, 5, 15), 'S', -(g.saldo + 1000 * (y - 2017))::numeric, null)) as v(data, origem, qtd, valor);

  -- Each period: its CIAP credit as G110 computes it and the inventory saved at its end.
  for p in select a.id_apuracao_icms, a.data_inicial, a.data_final
             from tresk_fis.apuracao_icms a
            where a.codigo_empresa = 24 and a.tipo = 'P' and a.data_apuracao is null
            order by a.data_inicial loop
    v_sql := (select texto from demo_g110 where leiaute = pkg_apuracao_icms.buscaversaoefdfiscal(p.data_inicial));
    if v_sql is not null then -- "002" and "003" have no block G
      -- The first generation takes the companies of the run from its list (key 1).
      v_sql := replace(v_sql, '(select k.numero from tresk.clausula_in k where k.chave = 1)', '(24)');
      v_sql := replace(v_sql, ':codigo_empresa', '24');
      v_sql := replace(v_sql, ':DATA_INICIAL', quote_literal(p.data_inicial) || '::date');
      v_sql := replace(v_sql, ':DATA_FINAL', quote_literal(p.data_final) || '::date');
      execute 'select replace(icms_aprop::text, '','', ''.'')::numeric from (' || v_sql || ') g' into v_credito;
      if coalesce(v_credito, 0) > 0 then
        insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, observacao,
                                                  origem, automatico)
        values (p.id_apuracao_icms, 5, 'MS020001', v_credito,
                'Parcelas do CIAP de ' || to_char(p.data_inicial, 'MM/YYYY') || ' (registro G110)', 'M', 0);
      end if;
    end if;

    insert into tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base, cod_item, descricao, unid,
                                          qtd, vl_unit, vl_item, ind_prop, cod_part, codigo_almoxarifado)
    select '24', p.data_inicial, p.data_final, p.data_final, x.cod_item, x.descricao, x.unid, x.qtd, x.vl_unit,
           round(x.qtd * x.vl_unit, 2), 0, null, null
      from (select case when m.tipo_material = 'P' then pr.codigo_produto else 'M' || m.codigo_material end cod_item,
                   case when m.tipo_material = 'P' then pr.descricao else m.nome end descricao,
                   m.codigo_unidade_medida unid,
                   sum(tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, p.data_final)) qtd,
                   case when m.tipo_material = 'P'
                        then round(coalesce(pkg_custo_produto.custo_produto(pr.sequencial_produto, p.data_final, 24), 0), 2)
                        else round(coalesce(nullif(tresk_mat.custo_medio(m.codigo_material, p.data_final, 24), 0),
                                            m.custo_mercado, 0), 6) end vl_unit
              from tresk_mat.estoque s
              join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
              join tresk_mat.material m on m.codigo_material = s.codigo_material
              join tresk_mat.familia f on f.codigo_familia = m.codigo_familia
              left join tresk_ven.produto pr on pr.codigo_material = m.codigo_material and pr.principal = 1
             where a.codigo_empresa = 24 and f.imprime_inventario = 1
               and (m.tipo_material = 'M' or pr.sequencial_produto is not null)
             group by 1, 2, 3, m.tipo_material, m.codigo_material, pr.sequencial_produto, m.custo_mercado) x
     where x.qtd > 0;
  end loop;
end
$$;
