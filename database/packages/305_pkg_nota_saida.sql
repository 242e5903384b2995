-- Package tresk_mat.pkg_nota_saida, the accounting value of an exit note per CFOP and rate (record
-- D190 of layout 004 for transport notes without service items). Safe to apply again.

set local role tresk;

grant usage on schema pkg_nota_saida to tresk_user;

-- The note's total shared among its ICMS rows by their bases (by their number when no row has a
-- base); the share of the rows of the CFOP and rate (the row's own rate for taxation types 1
-- and 5, the corresponding one otherwise, truncated to 2 decimals). 0 for a note that is not of
-- the company or not issued in the period.
create or replace function pkg_nota_saida.valor_contabil_cfop_aliquota(
  p_data_inicial date, p_data_final date, p_codigo_empresa numeric, p_cfop numeric,
  p_sequencial_nota_saida numeric, p_aliquota numeric)
  returns numeric language sql stable as $$
  with nota as (
    select s.sequencial_nota_saida, coalesce(s.valor_total, 0) valor_total
      from tresk_mat.nota_saida s
     where s.sequencial_nota_saida = p_sequencial_nota_saida
       and s.codigo_empresa = p_codigo_empresa
       and s.data_emissao between p_data_inicial and p_data_final
  ),
  linhas as (
    select coalesce(t.base_calculo, 0) base,
           trunc(t.codigo_natureza_operacao) = trunc(p_cfop)
             and trunc(coalesce(case when t.codigo_tipo_tributacao in (1, 5) then t.aliquota
                                     else t.aliquota_icms_corresp end, 0), 2) = trunc(coalesce(p_aliquota, 0), 2) do_grupo
      from tresk_fis.tributacao_saida t
     where t.sequencial_nota_saida = p_sequencial_nota_saida
       and t.codigo_tipo_imposto = 1
  ),
  somas as (
    select sum(base) base, sum(base) filter (where do_grupo) base_grupo,
           count(*) linhas, count(*) filter (where do_grupo) linhas_grupo
      from linhas
  )
  select coalesce((select case when g.base <> 0 then n.valor_total * coalesce(g.base_grupo, 0) / g.base
                               when g.linhas > 0 then n.valor_total * g.linhas_grupo / g.linhas
                               else 0 end
                     from nota n cross join somas g), 0)
$$;

grant execute on function pkg_nota_saida.valor_contabil_cfop_aliquota(date, date, numeric, numeric, numeric, numeric)
  to tresk_user;
