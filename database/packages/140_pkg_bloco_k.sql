-- Block K of the EFD on the database side: the stock balance per warehouse and material that
-- record K200 sums, the company group the block K queries keep to, and the procedure that
-- lists the production orders of a period. Safe to apply again.

set local role tresk;

grant usage on schema pkg_saldo_estoque, pkg_bloco_k to tresk_user;

-- Stock balance at the end of the date, one row per warehouse and material with movements up
-- to then: the quantity and the weight in the material's stock unit. The warehouse and the
-- material narrow the rows when given; the warehouses are the company's.
create or replace function pkg_saldo_estoque.ppl_saldo_estoque_atual(p_codigo_empresa numeric,
                                                                     p_codigo_almoxarifado numeric,
                                                                     p_codigo_material numeric,
                                                                     p_data date)
  returns table (codigo_empresa numeric, codigo_almoxarifado numeric, codigo_material numeric,
                 quantidade numeric, peso numeric)
  language plpgsql stable
as $$
begin
  return query
    select a.codigo_empresa, m.codigo_almoxarifado, m.codigo_material,
           sum(m.quantidade), sum(m.quantidade)
      from tresk_mat.movimento_estoque m
      join tresk_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado
     where a.codigo_empresa = p_codigo_empresa
       and (p_codigo_almoxarifado is null or m.codigo_almoxarifado = p_codigo_almoxarifado)
       and (p_codigo_material is null or m.codigo_material = p_codigo_material)
       and m.data_movimento <= p_data
     group by a.codigo_empresa, m.codigo_almoxarifado, m.codigo_material;
end
$$;

-- The companies that file together with the company: those sharing its trimmed CNPJ and
-- state registration (the company itself always).
create or replace function pkg_bloco_k.empresas_grupo(p_codigo_empresa numeric)
  returns setof numeric
  language sql stable
as $$
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g
      on g.codigo_empresa = e.codigo_empresa
      or (trim(g.cgc) = trim(e.cgc) and trim(g.inscricao_estadual) = trim(e.inscricao_estadual))
   where e.codigo_empresa = p_codigo_empresa
$$;

-- The production of the window that the block K documents group, one row per source row:
-- production lots (1), product-ledger entries of products produced through their ledger (2),
-- carcasses of closed slaughter lots, each lot given to the first slaughter order programmed
-- on its line on its day (3), and leftover lots of deboning (4, quantity 0 and the leftover
-- quantity). With p_reprocessamento 0 the orders that produce (lots 'PRD', orders other than
-- reclassifications; ledger and slaughter of 'P' orders), with 1 the reprocessing ('REP' lots
-- and 'R' orders). Quantities are the weight for products in 'KG', else the pieces. Every row
-- is of a warehouse or line of those companies and carries its order's dates (without
-- time), line process type, cost order (1 when none) and joint flag, for the caller to filter
-- and group. The companies are those whose block K the layout reads: the group, the companies of
-- the CNPJ, or the company alone.
drop function if exists pkg_bloco_k.fontes_producao(date, date, numeric, numeric);
create or replace function pkg_bloco_k.fontes_producao(p_data_inicial date, p_data_final date,
                                                       p_empresas numeric[], p_reprocessamento numeric)
  returns table (fonte integer, id_tabela_pcp numeric, data_programacao date, data_encerramento date,
                 sequencial_produto numeric, codigo_produto varchar, tipo_processo varchar,
                 ordem_custo numeric, producao_conjunta numeric, qtde numeric, qtde_sobra numeric)
  language plpgsql stable
as $$
#variable_conflict use_column
declare
  v_especie  varchar := case when p_reprocessamento = 1 then 'REP' else 'PRD' end;
  v_operacao varchar := case when p_reprocessamento = 1 then 'R' else 'P' end;
begin
  return query
  with grupo as (
    select g.e as codigo_empresa from unnest(p_empresas) as g(e)
  ),
  almox as (
    select a.codigo_almoxarifado from tresk_mat.almoxarifado a join grupo g on g.codigo_empresa = a.codigo_empresa
  ),
  brutas as (
    select 1 fonte, le.id_tabela_pcp, le.sequencial_produto,
           case when p.codigo_unidade_medida = 'KG' then le.peso else le.quantidade end qtde,
           0::numeric qtde_sobra, null::numeric ordem_custo
      from tresk_pcp.lote_entrada le
      join almox a on a.codigo_almoxarifado = le.codigo_almoxarifado
      join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
      join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
     where le.especie_movimento = v_especie
       and le.data_producao::date between p_data_inicial and p_data_final
       and (case when p_reprocessamento = 1 then o.operacao = 'R' else o.operacao <> 'C' end)
       and coalesce(p.movimentacao_producao, ' ') <> 'M'
    union all
    select 2, it.id_tabela_pcp, cc.sequencial_produto,
           case when p.codigo_unidade_medida = 'KG' then cc.quantidade else cc.quantidade2 end,
           0, null
      from tresk_ven.conta_corrente_produto cc
      join almox a on a.codigo_almoxarifado = cc.codigo_almoxarifado
      join tresk_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = cc.id_item_tabela_pcp
      join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp
      join tresk_ven.produto p on p.sequencial_produto = cc.sequencial_produto
     where cc.operacao = 'E'
       and cc.data_saldo between p_data_inicial and p_data_final
       and o.operacao = v_operacao
       and p.movimentacao_producao = 'M'
    union all
    select 3, ord.id_tabela_pcp, p.sequencial_produto,
           case when p.codigo_unidade_medida = 'KG' then coalesce(cp.peso1, 0) + coalesce(cp.peso2, 0) else 1 end,
           0, coalesce(f.ordem_custo, 1)
      from tresk_pec.lote_abate la
      join tresk_pcp.linha_producao l on l.id_linha_producao = la.id_linha_producao
      join grupo g on g.codigo_empresa = l.codigo_empresa
      join tresk_pec.carcaca_pesagem cp on cp.id_lote_abate = la.id_lote_abate
      join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
      join tresk_ven.produto p on p.sequencial_produto = eg.sequencial_produto
      left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
      left join tresk_pcp.familia f on f.id_familia = gr.id_familia
     cross join lateral (
           select o.id_tabela_pcp
             from tresk_pcp.tabela_pcp o
            where o.id_linha_producao = la.id_linha_producao
              and o.operacao = v_operacao
              and o.origem = 'M'
              and o.data_programacao::date = la.data
              and o.data_programacao::date between p_data_inicial and p_data_final
            order by o.data_programacao, o.id_tabela_pcp
            limit 1) ord
     where la.data_encerramento is not null
       and la.usuario_encerramento is not null
       and la.data between p_data_inicial and p_data_final
    union all
    select 4, o.id_tabela_pcp, le.sequencial_produto, 0,
           case when p.codigo_unidade_medida = 'KG' then le.peso else le.quantidade end, null
      from tresk_pec.pesagem_desossa pd
      join tresk_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
      join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = op.id_tabela_pcp
      join tresk_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
      join almox a on a.codigo_almoxarifado = le.codigo_almoxarifado
      join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
      join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
      left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
     where o.data_programacao::date between p_data_inicial and p_data_final
       and (case when p_reprocessamento = 1 then o.operacao = 'R' else o.operacao <> 'C' end)
       and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1
       and coalesce(gr.apuracao_rendimento, 'P') = 'P'
  )
  select b.fonte, b.id_tabela_pcp, o.data_programacao::date, o.data_encerramento::date,
         b.sequencial_produto, p.codigo_produto, l.tipo_processo,
         coalesce(b.ordem_custo, f.ordem_custo, 1), coalesce(o.producao_conjunta, 0),
         coalesce(b.qtde, 0), coalesce(b.qtde_sobra, 0)
    from brutas b
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = b.id_tabela_pcp
    left join tresk_pcp.linha_producao l on l.id_linha_producao = o.id_linha_producao
    left join tresk_pcp.familia f on f.id_familia = o.id_familia
    join tresk_ven.produto p on p.sequencial_produto = b.sequencial_produto;
end
$$;

-- The production orders of the period (programmed in it, or with a lot produced in it) on the
-- lines of the company, or of its group when p_consolidar_empresa_cnpj is 1, into
-- tresk_fis.bloco_k230, replacing the period's rows. The rows are the session's own (another
-- session's run of the same month neither sees nor waits for them). The caller commits.
create or replace procedure pkg_bloco_k.grava_tabela_pcp(p_data_inicial date, p_data_final date,
                                                         p_codigo_empresa numeric,
                                                         p_id_apuracao_icms numeric,
                                                         p_consolidar_empresa_cnpj numeric default 1)
  language plpgsql
as $$
begin
  delete from tresk_fis.bloco_k230 where id_apuracao_icms = p_id_apuracao_icms;
  insert into tresk_fis.bloco_k230 (id_apuracao_icms, id_tabela_pcp, numero_op, codigo_produto)
  select p_id_apuracao_icms, o.id_tabela_pcp, o.id_tabela_pcp::text, p.codigo_produto
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao l on l.id_linha_producao = o.id_linha_producao
    join tresk_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
    join tresk_ven.produto p on p.sequencial_produto = op.sequencial_produto
   where (l.codigo_empresa = p_codigo_empresa
          or (coalesce(p_consolidar_empresa_cnpj, 0) = 1
              and l.codigo_empresa in (select pkg_bloco_k.empresas_grupo(p_codigo_empresa))))
     and (o.data_programacao::date between p_data_inicial and p_data_final
          or exists (select 1 from tresk_pcp.lote_entrada le
                      where le.id_tabela_pcp = o.id_tabela_pcp
                        and le.data_producao::date between p_data_inicial and p_data_final))
   order by o.id_tabela_pcp, p.codigo_produto;
end
$$;

grant execute on function pkg_saldo_estoque.ppl_saldo_estoque_atual(numeric, numeric, numeric, date),
  pkg_bloco_k.empresas_grupo(numeric),
  pkg_bloco_k.fontes_producao(date, date, numeric[], numeric) to tresk_user;
grant execute on procedure pkg_bloco_k.grava_tabela_pcp(date, date, numeric, numeric, numeric) to tresk_user;
