-- What the generator of layouts 005 and 006 reads beyond the shared objects: the access key of
-- a CT-e worked out from its freight document, and the voided CT-e ranges under the name those
-- layouts use.

-- The 44-digit access key of a CT-e: state, year and month of issue, the company's CNPJ, model,
-- series, number, issue form 1, an 8-digit code from the freight document and the modulo-11
-- check digit (0 when the rest is 0 or 1).
create or replace function tresk_nfe.chave_acesso_cte(p_codigo_uf text, p_data_emissao date, p_codigo_empresa numeric,
                                                      p_modelo numeric, p_serie text, p_numero numeric,
                                                      p_codigo numeric)
  returns varchar
  language plpgsql stable
as $$
declare
  v_base  text;
  v_soma  integer := 0;
  v_peso  integer := 2;
  v_resto integer;
  v_cnpj  text;
begin
  if p_codigo_uf is null or p_data_emissao is null or p_numero is null then
    return null;
  end if;
  select lpad(tresk.so_numero(e.cgc), 14, '0') into v_cnpj from tresk_fis.empresa e where e.codigo_empresa = p_codigo_empresa;
  if v_cnpj is null then
    return null;
  end if;
  v_base := lpad(p_codigo_uf, 2, '0') || to_char(p_data_emissao, 'YYMM') || v_cnpj
            || lpad(cast(p_modelo as text), 2, '0') || lpad(coalesce(tresk.so_numero(p_serie), '0'), 3, '0')
            || lpad(cast(trunc(p_numero) as text), 9, '0') || '1'
            || lpad(right(cast(trunc(coalesce(p_codigo, 0)) as text), 8), 8, '0');
  for i in reverse length(v_base) .. 1 loop
    v_soma := v_soma + cast(substr(v_base, i, 1) as integer) * v_peso;
    v_peso := case when v_peso = 9 then 2 else v_peso + 1 end;
  end loop;
  v_resto := v_soma % 11;
  return v_base || case when v_resto < 2 then '0' else cast(11 - v_resto as text) end;
end
$$;
grant execute on function tresk_nfe.chave_acesso_cte(text, date, numeric, numeric, text, numeric, numeric) to tresk_user;

create or replace view tresk_mat.inutilizacao_cte as
  select u.id_cte_inutilizacao id_inutilizacao_cte, u.codigo_empresa, u.serie, u.numero_inicial, u.numero_final,
         u.data_criacao
    from tresk_fis.cte_inutilizacao u;
grant select on tresk_mat.inutilizacao_cte to tresk_user;
