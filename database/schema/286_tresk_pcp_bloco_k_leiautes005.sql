-- Block K of the EFD layouts 005 to 009: the day a requisition was made, and the production
-- orders of a period as the K230 documents read them. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_mat.requisicao', 'data_criacao timestamp(0)');

-- Production lots ('PRD') of the period in the company's warehouses, one row per lot, with its
-- order's dates and the order number that grava_tabela_pcp writes (the schedule id). Lots of a
-- slaughter batch parameter (origem 'M') are by-products and come from ppl_k230_miudos; lines
-- producing through third parties ('B') and reclassifications ('C') stay out of both.
create or replace function pkg_bloco_k.producao_k230(p_data_inicial date, p_data_final date,
                                                     p_codigo_empresa numeric, p_miudos integer)
  returns table (reg text, dt_ini_op date, dt_fin_op date, nro_op text, cod_item text,
                 codigo_produto text, qtde numeric)
  language sql stable
as $$
  select 'K230', cast(o.data_programacao as date), cast(o.data_encerramento as date),
         cast(o.id_tabela_pcp as text), cast(p.codigo_produto as text), cast(p.codigo_produto as text),
         case when p.codigo_unidade_medida = 'KG' then coalesce(le.peso, 0) else coalesce(le.quantidade, 0) end
    from tresk_pcp.lote_entrada le
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    left join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
   where a.codigo_empresa = p_codigo_empresa
     and le.especie_movimento = 'PRD'
     and cast(le.data_producao as date) between p_data_inicial and p_data_final
     and le.data_cancelamento is null
     and o.operacao <> 'C'
     and coalesce(lp.tipo_processo, ' ') <> 'B'
     and (case when coalesce(pl.origem, ' ') = 'M' then 1 else 0 end) = p_miudos
$$;

-- The module's two calls: the lots of the main products and those of the by-products.
do $do$
declare
  v record;
begin
  for v in select * from (values ('ppl_k230', 0), ('ppl_k230_miudos', 1)) t(funcao, miudos) loop
    execute format($f$create or replace function pkg_bloco_k.%s(data_inicial date, data_final date, codigo_empresa numeric)
                        returns table (reg text, dt_ini_op date, dt_fin_op date, nro_op text, cod_item text,
                                       codigo_produto text, qtde numeric)
                        language sql stable
                      as $b$
  select * from pkg_bloco_k.producao_k230(data_inicial, data_final, codigo_empresa, %s)
$b$$f$, v.funcao, v.miudos);
  end loop;
end
$do$;

grant usage on schema pkg_bloco_k to tresk_user;
grant execute on function pkg_bloco_k.producao_k230(date, date, numeric, integer),
  pkg_bloco_k.ppl_k230(date, date, numeric), pkg_bloco_k.ppl_k230_miudos(date, date, numeric) to tresk_user;
