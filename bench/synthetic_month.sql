-- A synthetic month for the benchmark: January 2026 of the demo company 4 (São Paulo), with
-- bench.documentos documents of 5 items each, on top of the demo database. Run as the cluster's
-- superuser in one session after:  select set_config('bench.documentos', 'N', false);
--
-- The mix: 70% exits (NF-e of goods, with and without ST, to other states, NFC-e at the counter,
-- a few model 01 notes), 30% entries (purchases for resale, ST purchases, use and consumption
-- with DIFAL, returns); every 53rd document cancelled, some numbers voided or denied, every 20th
-- with an observation for the tax authority and every 25th with a book observation. The
-- customers are 800 synthetic participants (firms with valid CNPJ and state registration,
-- consumers with valid CPF); the suppliers are the demo's.

set role tresk;

create function pg_temp.dv11(p_digitos text, p_pesos int[]) returns int
  language sql immutable as $$
  select case when s % 11 < 2 then 0 else 11 - s % 11 end
    from (select sum(substr(p_digitos, k, 1)::int * p_pesos[k]) as s
            from generate_subscripts(p_pesos, 1) k) x
$$;

create function pg_temp.cnpj(p_raiz text) returns text
  language plpgsql immutable as $$
declare
  d text := lpad(p_raiz, 8, '0') || '0001';
begin
  d := d || pg_temp.dv11(d, array[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]);
  d := d || pg_temp.dv11(d, array[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]);
  return d;
end
$$;

create function pg_temp.cpf(p_base text) returns text
  language plpgsql immutable as $$
declare
  d text := lpad(p_base, 9, '0');
begin
  d := d || pg_temp.dv11(d, array[10, 9, 8, 7, 6, 5, 4, 3, 2]);
  d := d || pg_temp.dv11(d, array[11, 10, 9, 8, 7, 6, 5, 4, 3, 2]);
  return d;
end
$$;

-- São Paulo registration: 8 digits, check digit, 2 digits, check digit (public rule).
create function pg_temp.ie_sp(p_base text) returns text
  language plpgsql immutable as $$
declare
  d text := p_base;
begin
  d := substr(d, 1, 8)
       || ((select sum(substr(d, k, 1)::int * (array[1, 3, 4, 5, 6, 7, 8, 10])[k]) from generate_series(1, 8) k) % 11 % 10)
       || substr(d, 9, 2);
  return d || ((select sum(substr(d, k, 1)::int * (array[3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2])[k])
                  from generate_series(1, 11) k) % 11 % 10);
end
$$;

-- NF-e access key with its modulo 11 check digit.
create function pg_temp.chave(p_data date, p_cnpj text, p_modelo text, p_serie text, p_numero numeric, p_codigo numeric)
  returns text
  language plpgsql immutable as $$
declare
  c text := '35' || to_char(p_data, 'YYMM') || lpad(regexp_replace(p_cnpj, '\D', '', 'g'), 14, '0') || p_modelo
            || lpad(p_serie, 3, '0') || lpad(p_numero::text, 9, '0') || '1' || lpad((p_codigo % 100000000)::text, 8, '0');
  s int := 0;
  dv int;
begin
  for k in 1 .. 43 loop
    s := s + substr(c, 44 - k, 1)::int * (2 + (k - 1) % 8);
  end loop;
  dv := 11 - s % 11;
  return c || case when dv >= 10 then 0 else dv end;
end
$$;

-- The period. Its DIEF was generated once before (the company has no fiscal-year configuration
-- to take the responsible from): the DIEF window proposes that run's answers, as it does when a
-- clerk generates the month again.
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final,
       atividade_preponderante, nome_contador, cpf_contador, crc_contador,
       tipo_declaracao_dief, tipo_tributacao_imposto_dief, forma_tributacao_imposto_dief, tipo_contribuinte_dief,
       troca_municipio_dief, nome_contador_dief, cpf_contador_dief, crc_contador_dief, email_contador_dief,
       telefone_contador_dief, uf_contador_dief, usuario_geracao_dief, data_geracao_dief)
values (950, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA DOS SANTOS',
        '715.203.948-88', '1SP234567/O-3',
        '01', 3, 2, 0, 0, 'PATRICIA HELENA DOS SANTOS', '71520394888', '1SP234567/O-3',
        'contabil@paulistaalimentos.com.br', '1932364410', 'SP', 'FISCAL', timestamp '2026-02-09 10:15:00');

-- The purchases and returns of the month share their notes with ST goods, so the DIEF asks for
-- their "Operação ST DIEF": the clerk marks them as ST operations, as the demo marks 1403 and 2403.
update tresk_mat.natureza_operacao
   set operacao_st_dief = '1'
 where codigo_natureza_operacao in (1102, 2102, 1202, 2202)
   and nullif(btrim(operacao_st_dief), '') is null;

-- Customers: 60000..60799. Every third one a firm of São Paulo (or of Paraná for the interstate
-- sales), the others consumers.
insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep,
                                endereco, numero, bairro, id_pais, simples_nacional, contribuinte_icms)
select 60000 + k, 60000 + k,
       case when k % 3 = 0 then 'Comercial Sintética ' || k || ' Ltda' else 'Consumidor Sintético ' || k end,
       case when k % 3 = 0 then 'J' else 'F' end,
       case when k % 3 = 0 then pg_temp.cnpj((31000000 + k)::text) else pg_temp.cpf((510000000 + k * 7)::text) end,
       case when k % 3 = 0 and k % 2 = 0 then pg_temp.ie_sp(lpad((21100000 + k)::text, 8, '0') || '11') end,
       case when k % 3 = 0 and k % 2 = 1 then 'PR' else 'SP' end,
       case when k % 3 = 0 and k % 2 = 1 then '80010000' else '13015000' end,
       'Rua Sintética', (k % 900 + 1)::text, 'Centro', 1, 0, case when k % 3 = 0 and k % 2 = 0 then 1 else 0 end
  from generate_series(0, 799) k;
insert into tresk_fin.cliente (codigo_cliente, id_entidade)
select 60000 + k, 60000 + k from generate_series(0, 799) k;

-- Documents 50 000 001 ... : d is the ordinal.
create temp table bench_doc as
select d,
       50000000::numeric + d id,
       case when d % 10 < 7 then 1 else 0 end tipo,
       date '2026-01-01' + (d % 31) emissao
  from generate_series(1, current_setting('bench.documentos')::int) d;

alter table bench_doc
  add column modelo text, add column categoria int, add column entidade numeric, add column uf text,
  add column situacao text, add column numero numeric, add column obs text;

update bench_doc b
   set modelo = case when b.tipo = 0 then '55'
                     when b.d % 100 < 2 then '01'
                     when b.d % 100 < 17 then '65'
                     else '55' end,
       situacao = case when b.d % 211 = 0 then 'I' when b.d % 401 = 0 then 'G' when b.d % 53 = 0 then 'C' else 'A' end,
       numero = 100000 + b.d,
       obs = case when b.d % 20 = 0 then 'Pedido de compra ' || b.d || '; entrega em até 5 dias.' end;
update bench_doc b
   set categoria = case when b.tipo = 1 then case when b.modelo = '65' then 2 when b.d % 9 = 0 then 3 else 1 end
                        when b.d % 7 = 0 then 2 when b.d % 13 = 0 then 3 else 1 end,
       entidade = case when b.tipo = 0 then (array[101, 102, 103, 104, 105, 106, 107, 108])[1 + b.d % 8]
                       when b.modelo = '65' and b.d % 4 = 0 then null
                       else 60000 + b.d % 800 end;
update bench_doc b set uf = e.uf from tresk_ven.entidade e where e.id_entidade = b.entidade;
update bench_doc b set uf = 'SP' where b.uf is null;

insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       especie, serie, numero_documento, chave_acesso, codigo_autorizacao, data_emissao, data_saida_entrada,
       situacao, finalidade_emissao, escrituracao_extemporanea, consumidor_final, categoria, origem,
       id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest,
       modalidade_frete, forma_pagamento, informacoes_adicionais_fisco)
select b.id, 4, b.tipo, case when b.tipo = 0 then 1 else 0 end,
       (select m.id_modelo_documento_efd from tresk_fis.modelo_documento_efd m where m.codigo = b.modelo),
       case b.modelo when '55' then 'NFE' when '65' then 'NFCE' else 'NF' end,
       case when b.tipo = 0 then '1' when b.modelo = '65' then '2' else '1' end, b.numero,
       case when b.modelo in ('55', '65')
            then pg_temp.chave(b.emissao, case when b.tipo = 0 then e.cpf_cnpj else emp.cgc end, b.modelo,
                               case when b.modelo = '65' then '2' else '1' end, b.numero, b.id * 7919) end,
       case when b.modelo in ('55', '65') and b.situacao in ('A', 'C') then lpad((150000000000000 + b.id)::text, 15, '0') end,
       b.emissao, case when b.tipo = 0 then b.emissao + 1 else b.emissao end,
       b.situacao, case when b.categoria = 3 then 4 else 1 end, 0, case when b.modelo = '65' then 1 else 0 end,
       b.categoria, case when b.tipo = 0 then 'EN' else 'NF' end,
       b.entidade, e.tipo_entidade, e.cpf_cnpj, e.rg_inscricao, e.uf,
       case when b.modelo = '65' then 9 else b.d % 2 end, case when b.modelo = '65' then 0 else 1 end, b.obs
  from bench_doc b
  join tresk_fis.empresa emp on emp.codigo_empresa = 4
  left join tresk_ven.entidade e on e.id_entidade = b.entidade;

-- Items: product by position, CST and CFOP by product, direction and state.
insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, descricao,
       ncm, cest, gtin, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item,
       valor_desconto, valor_frete, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, aliquota_reducao_icms,
       valor_reducao_base_calculo, valor_icms_isentas, valor_icms_outras,
       base_calculo_icms_st, aliquota_icms_st, mva_icms_st, valor_icms_st,
       cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi,
       cst_pis, base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins,
       diferencial_aliquota_icms, base_calculo_icms_diferencial, aliquota_icms_diferencial, valor_icms_diferencial)
select x.id_item, x.id, x.i, x.codigo_produto, x.codigo_material, x.descricao, x.ncm, x.cest, x.gtin,
       x.cfop, x.unidade, x.qtd, x.unit, x.total, x.desconto, 0,
       x.cst, x.bc, x.aliq, round(x.bc * x.aliq / 100, 2), x.reducao,
       case when x.reducao is not null then x.total - x.desconto - x.bc end,
       case when x.cst in (40, 60) then x.total - x.desconto when x.reducao is not null then x.total - x.desconto - x.bc else 0 end,
       case when x.bc = 0 and x.cst not in (40, 60) then x.total - x.desconto else 0 end + coalesce(x.st, 0),
       x.bc_st, case when x.bc_st is not null then 18 end, case when x.bc_st is not null then 40 end, x.st,
       case when x.tipo = 1 then 53 else 49 end, null, null, 0,
       case when x.tipo = 1 then 1 else 50 end, x.total - x.desconto, 1.65, round((x.total - x.desconto) * 0.0165, 2),
       case when x.tipo = 1 then 1 else 50 end, x.total - x.desconto, 7.6, round((x.total - x.desconto) * 0.076, 2),
       x.difal, case when x.difal is not null then x.total - x.desconto end, x.difal,
       case when x.difal is not null then round((x.total - x.desconto) * x.difal / 100, 2) end
  from (select y.*,
               case when y.st_prod and y.tipo = 0 then round((y.total - y.desconto) * 1.4, 2) end bc_st,
               case when y.st_prod and y.tipo = 0
                    then round(round((y.total - y.desconto) * 1.4, 2) * 18 / 100, 2) - round(y.bc * y.aliq / 100, 2) end st
          from (select z.*,
                       case when z.cst in (40, 60) then 0
                            when z.reducao is not null then round((z.total - z.desconto) * (1 - z.reducao / 100), 2)
                            else z.total - z.desconto end bc
                  from (select b.id, b.tipo, b.d, i.i, (b.id - 50000000) * 5 + i.i + 50000000 id_item,
                               p.codigo_produto, null::numeric codigo_material, p.descricao, p.codigo_ncm ncm,
                               m.codigo_cest cest, p.codigo_barra gtin, p.codigo_unidade_medida unidade,
                               m.codigo_familia = 2 st_prod,
                               (1 + (b.d * 7 + i.i * 3) % 40)::numeric qtd,
                               case when b.tipo = 0 then m.custo_mercado else round(m.custo_mercado * 1.3, 2) end unit,
                               round((1 + (b.d * 7 + i.i * 3) % 40)
                                     * case when b.tipo = 0 then m.custo_mercado else round(m.custo_mercado * 1.3, 2) end, 2) total,
                               case when i.i = 1 and b.d % 6 = 0 then 1.00 else 0 end desconto,
                               -- CST: ST goods 60 on exits (withheld before), 10 on entries; others
                               -- 0, or 20 (reduced base) for every 11th document, 40 for exempt rice
                               case when m.codigo_familia = 2 then case when b.tipo = 1 then 60 else 10 end
                                    when b.d % 11 = 0 then 20
                                    when p.codigo_produto = '10010' and b.tipo = 1 and b.uf = 'SP' and b.d % 5 = 0 then 40
                                    else 0 end cst,
                               case when b.d % 11 = 0 and m.codigo_familia <> 2 then 33.33 end reducao,
                               case when b.tipo = 1 then
                                      case when m.codigo_familia = 2 then case when b.uf = 'SP' then 5405 else 6403 end
                                           when b.categoria = 3 then case when b.uf = 'SP' then 5202 else 6202 end
                                           when b.uf = 'SP' then 5102 else 6102 end
                                    else case when b.categoria = 3 then case when b.uf = 'SP' then 1202 else 2202 end
                                              when m.codigo_familia = 2 then case when b.uf = 'SP' then 1403 else 2403 end
                                              when b.uf = 'SP' then 1102 else 2102 end
                               end cfop,
                               case when b.tipo = 1 and b.uf <> 'SP' then case when b.uf = 'PR' then 12 else 7 end
                                    when b.tipo = 0 and b.uf <> 'SP' then 12
                                    else 18 end::numeric aliq,
                               case when b.tipo = 0 and b.categoria = 2 and b.uf <> 'SP' then 6 end::numeric difal
                          from bench_doc b
                         cross join generate_series(1, 5) i(i)
                          join tresk_ven.produto p
                            on p.codigo_produto = (array['10010', '10020', '10030', '10040', '10050', '10060', '10070', '10080'])[1 + (b.d + i.i * 3) % 8]
                          join tresk_mat.material m on m.codigo_material = p.codigo_material) z) y) x;

-- Header totals from the items; a cancelled, denied or voided document keeps them (the views
-- count it as nothing).
update tresk_nfe.nota_fiscal f
   set total_produtos = t.produtos, valor_desconto = t.desconto, valor_frete = 0,
       base_calculo_icms = t.bc, valor_icms = t.icms, base_calculo_icms_st = t.bc_st, valor_icms_st = t.st,
       valor_ipi = 0, valor_pis = t.pis, valor_cofins = t.cofins,
       valor_total = t.produtos - t.desconto + t.st
  from (select i.id_nota_fiscal, sum(i.total_item) produtos, sum(i.valor_desconto) desconto,
               sum(i.base_calculo_icms) bc, sum(i.valor_icms) icms, sum(coalesce(i.base_calculo_icms_st, 0)) bc_st,
               sum(coalesce(i.valor_icms_st, 0)) st, sum(i.valor_pis) pis, sum(i.valor_cofins) cofins
          from tresk_nfe.item_nota i
         where i.id_nota_fiscal > 50000000
         group by i.id_nota_fiscal) t
 where f.id_nota_fiscal = t.id_nota_fiscal;

-- The purchase and sales notes of the documents.
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_livro)
select b.id, b.id, 4, b.numero, '1', b.categoria, b.entidade, b.emissao, b.emissao + 1
  from bench_doc b where b.tipo = 0;
insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
       sequencial_categoria_pedido, id_entidade, data_emissao)
select b.id, b.id, 4, b.numero, case when b.modelo = '65' then '2' else '1' end, b.categoria, b.entidade, b.emissao
  from bench_doc b where b.tipo = 1;

-- Book observations of every 25th document.
insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)
select 70000000 + b.d, b.id, 'Operação registrada conforme pedido ' || b.d || '.'
  from bench_doc b where b.d % 25 = 0;

reset role;
analyze;
