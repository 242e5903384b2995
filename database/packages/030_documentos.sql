-- Database functions that the tax files read beside the document views: the voided numbers of
-- NF-e, NFC-e and CT-e (set-returning, one row per voided number), stock, cost and price of
-- materials and products, the CNPJ check, and the ICMS totals of a purchase or sales note.
-- Safe to apply again.

set local role tresk;

grant usage on schema pkg_inutilizacao_nfe, pkg_inutilizacao_nfce, pkg_inutilizacao_cte, pkg_cte,
  pkg_custo_produto, pkg_ajuste_preco_item to tresk_user;

------------------------------------------------------------------------------------------------
-- Voided numbers
------------------------------------------------------------------------------------------------

-- Whether the company issued a document of the model under that series and number: such a
-- voided number was never authorised and the document views list it already.
create or replace function pkg_inutilizacao_nfe.numero_tem_documento(p_codigo_empresa numeric, p_serie varchar,
                                                                     p_numero bigint, p_modelo varchar)
  returns boolean
  language sql stable parallel safe
as $$
  select exists (select 1
                   from tresk_nfe.nota_fiscal n
                   join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = n.id_modelo_documento_efd
                  where n.codigo_empresa = p_codigo_empresa
                    and n.emitente = 0
                    and m.codigo = p_modelo
                    and coalesce(n.serie, '') = p_serie
                    and n.numero_documento = p_numero)
$$;

-- Voided CT-e numbers of a company in the period. With p_consolidar_empresa_cnpj = 1 those of
-- every company of its group (same CNPJ and state registration) count.
create or replace function pkg_cte.ppl_inutilizacao_cte(p_codigo_empresa numeric, p_data_inicial date,
                                                        p_data_final date,
                                                        p_consolidar_empresa_cnpj numeric default 0)
  returns table (serie varchar, numero numeric)
  language sql stable parallel safe
as $$
  select u.serie::varchar, g.numero::numeric
    from tresk_fis.cte_inutilizacao u
   cross join lateral generate_series(u.numero_inicial::bigint, u.numero_final::bigint) as g(numero)
   where u.data_criacao between p_data_inicial and p_data_final
     and (u.codigo_empresa = p_codigo_empresa
          or (p_consolidar_empresa_cnpj = 1
              and u.codigo_empresa in (select g2.codigo_empresa
                                         from tresk_fis.empresa g2, tresk_fis.empresa e
                                        where e.codigo_empresa = p_codigo_empresa
                                          and trim(g2.cgc) = trim(e.cgc)
                                          and trim(g2.inscricao_estadual) = trim(e.inscricao_estadual))))
   order by u.serie, g.numero
$$;

-- The module binds numbers as floating point.
create or replace function pkg_cte.ppl_inutilizacao_cte(p_codigo_empresa double precision, p_data_inicial date,
                                                        p_data_final date,
                                                        p_consolidar_empresa_cnpj double precision default 0)
  returns table (serie varchar, numero numeric)
  language sql stable parallel safe
as $$
  select * from pkg_cte.ppl_inutilizacao_cte(p_codigo_empresa::numeric, p_data_inicial, p_data_final,
                                             p_consolidar_empresa_cnpj::numeric)
$$;

-- The numbers of each model voided in the period (by the date the range was voided), of every
-- company; the NF-e's tell their operation. A voided NF-e or NFC-e number that has its own
-- document (never authorised) is left out: the document views already list it, with situation
-- '05'. The CT-e's are all listed (the caller keeps its own company's).
do $do$
declare
  v record;
begin
  for v in select * from (values
             ('pkg_inutilizacao_nfe.ppl_inutilizacao_nfe', 'tresk_mat.inutilizacao_nfe', ', indicador_operacao numeric',
              ', u.indicador_operacao', '55'),
             ('pkg_inutilizacao_nfce.ppl_inutilizacao_nfce', 'tresk_pdv.inutilizacao_nfce', '', '', '65'),
             ('pkg_inutilizacao_cte.ppl_inutilizacao_cte', 'tresk_fis.cte_inutilizacao', '', '', null))
             t(funcao, tabela, coluna, expressao, modelo) loop
    execute format($f$create or replace function %s(p_data_inicial date, p_data_final date)
                        returns table (codigo_empresa numeric, serie varchar, numero numeric%s)
                        language sql stable parallel safe
                      as $b$
  select u.codigo_empresa, u.serie::varchar, g.numero::numeric%s
    from %s u
   cross join lateral generate_series(u.numero_inicial::bigint, u.numero_final::bigint) as g(numero)
   where u.data_criacao between p_data_inicial and p_data_final
%s   order by u.codigo_empresa, u.serie, g.numero
$b$$f$,
                   v.funcao, v.coluna, v.expressao, v.tabela,
                   case when v.modelo is not null
                        then format(E'     and not pkg_inutilizacao_nfe.numero_tem_documento(u.codigo_empresa, u.serie, g.numero, %L)\n', v.modelo)
                        else '' end);
  end loop;
end
$do$;

grant execute on function pkg_inutilizacao_nfe.numero_tem_documento(numeric, varchar, bigint, varchar),
  pkg_inutilizacao_nfe.ppl_inutilizacao_nfe(date, date),
  pkg_inutilizacao_nfce.ppl_inutilizacao_nfce(date, date),
  pkg_cte.ppl_inutilizacao_cte(numeric, date, date, numeric),
  pkg_cte.ppl_inutilizacao_cte(double precision, date, date, double precision),
  pkg_inutilizacao_cte.ppl_inutilizacao_cte(date, date) to tresk_user;

------------------------------------------------------------------------------------------------
-- Stock, cost and price
------------------------------------------------------------------------------------------------

-- Quantity of a material in a warehouse at the end of the base date.
create or replace function tresk_mat.estoque_atual_almoxarifado(p_codigo_material numeric,
                                                                p_codigo_almoxarifado numeric,
                                                                p_data_base date)
  returns numeric
  language sql stable parallel safe
as $$
  select coalesce(sum(m.quantidade), 0)
    from tresk_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material
     and m.codigo_almoxarifado = p_codigo_almoxarifado
     and m.data_movimento <= p_data_base
$$;

-- Quantity of a material in the warehouses of a company at the end of the date.
create or replace function tresk_mat.estoque_atual(p_codigo_material numeric, p_data_base date,
                                                   p_codigo_empresa numeric)
  returns numeric
  language sql stable parallel safe
as $$
  select coalesce(sum(tresk_mat.estoque_atual_almoxarifado(p_codigo_material, a.codigo_almoxarifado, p_data_base)), 0)
    from tresk_mat.almoxarifado a
   where a.codigo_empresa = p_codigo_empresa
$$;

-- Weighted average cost of a material in the company's warehouses up to the base date: the
-- value of the opening balances and entries over their quantity, to six decimals. Null
-- without entries.
create or replace function tresk_mat.custo_medio(p_codigo_material numeric, p_data_base date,
                                                 p_codigo_empresa numeric)
  returns numeric
  language sql stable parallel safe
as $$
  select round(sum(m.valor) / nullif(sum(m.quantidade), 0), 6)
    from tresk_mat.movimento_estoque m
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado
   where m.codigo_material = p_codigo_material
     and a.codigo_empresa = p_codigo_empresa
     and m.origem in ('I', 'E')
     and m.quantidade > 0
     and m.data_movimento <= p_data_base
$$;

-- Unit value of the last entry of a material up to the base date (of any company).
create or replace function tresk_mat.f_valor_ultima_entrada(p_codigo_material numeric, p_data_base date)
  returns numeric
  language sql stable parallel safe
as $$
  select round(m.valor / m.quantidade, 6)
    from tresk_mat.movimento_estoque m
   where m.codigo_material = p_codigo_material
     and m.origem = 'E'
     and m.quantidade > 0
     and m.data_movimento <= p_data_base
   order by m.data_movimento desc, m.id_movimento_estoque desc
   limit 1
$$;

-- Unit cost of a product: its registered cost, else the average cost of its material in the
-- warehouse's company.
create or replace function pkg_custo_produto.custo_produto(p_sequencial_produto numeric, p_data_base date,
                                                           p_codigo_almoxarifado numeric)
  returns numeric
  language sql stable parallel safe
as $$
  select coalesce(nullif(p.custo, 0),
                  tresk_mat.custo_medio(p.codigo_material, p_data_base, a.codigo_empresa))
    from tresk_ven.produto p
    left join tresk_mat.almoxarifado a on a.codigo_almoxarifado = p_codigo_almoxarifado
   where p.sequencial_produto = p_sequencial_produto
$$;

-- Price of a product in a price table on a date: the latest price in effect by then.
create or replace function pkg_ajuste_preco_item.preco_calculado_data(p_sequencial_tabela_preco numeric,
                                                                      p_sequencial_produto numeric,
                                                                      p_data date)
  returns numeric
  language sql stable parallel safe
as $$
  select t.preco
    from tresk_ven.tabela_preco_item t
   where t.sequencial_tabela_preco = p_sequencial_tabela_preco
     and t.sequencial_produto = p_sequencial_produto
     and t.data_vigencia <= p_data
   order by t.data_vigencia desc
   limit 1
$$;

-- 'S' when the text holds a CNPJ, numeric or alphanumeric, with valid check digits
-- (punctuation ignored), else 'N'.
create or replace function tresk_mat.cnpj(p_cnpj text)
  returns varchar
  language sql immutable parallel safe
as $$
  select case when tresk.cnpj_valido(p_cnpj) then 'S' else 'N' end::varchar
$$;

grant execute on function tresk_mat.estoque_atual_almoxarifado(numeric, numeric, date),
  tresk_mat.estoque_atual(numeric, date, numeric),
  tresk_mat.custo_medio(numeric, date, numeric),
  tresk_mat.f_valor_ultima_entrada(numeric, date),
  pkg_custo_produto.custo_produto(numeric, date, numeric),
  pkg_ajuste_preco_item.preco_calculado_data(numeric, numeric, date),
  tresk_mat.cnpj(text) to tresk_user;

------------------------------------------------------------------------------------------------
-- ICMS totals of a note (the service-document records of the older layouts), by the note's
-- sequence: of a sales note in tresk_fis, of a purchase note in tresk_mat. The rate is that
-- of the note's first taxed item.
------------------------------------------------------------------------------------------------

do $do$
declare
  n record;
begin
  for n in select * from (values ('tresk_fis', '', 'p_sequencial_nota_saida', 'v_nota_saida_icms'),
                                 ('tresk_mat', 'f_', 'p_sequencial_nota_entrada', 'v_nota_entrada_icms'))
                           as n (esquema, prefixo, parametro, visao) loop
    execute format($f$
      create or replace function %1$I.%2$s(%3$I numeric)
        returns numeric language sql stable parallel safe as $$
        select coalesce(sum(v.base_calculo_icms), 0) from tresk_fis.%4$I v
         where v.sequencial_nota = %3$I
      $$;
      create or replace function %1$I.%5$s(%3$I numeric)
        returns numeric language sql stable parallel safe as $$
        select coalesce(sum(v.valor_icms), 0) from tresk_fis.%4$I v
         where v.sequencial_nota = %3$I
      $$;
      create or replace function %1$I.%6$s(%3$I numeric)
        returns numeric language sql stable parallel safe as $$
        select coalesce((select v.aliquota_icms from tresk_fis.%4$I v
                          where v.sequencial_nota = %3$I and v.valor_icms > 0
                          order by v.numero_item limit 1), 0)
      $$$f$, n.esquema, n.prefixo || 'base_icms', n.parametro, n.visao, n.prefixo || 'valor_icms',
                     n.prefixo || 'aliquota_icms');
  end loop;
end
$do$;

grant execute on function tresk_fis.base_icms(numeric), tresk_fis.valor_icms(numeric),
  tresk_fis.aliquota_icms(numeric), tresk_mat.f_base_icms(numeric), tresk_mat.f_valor_icms(numeric),
  tresk_mat.f_aliquota_icms(numeric) to tresk_user;
