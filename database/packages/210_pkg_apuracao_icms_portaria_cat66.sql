-- Package pkg_apuracao_icms: atualiza_portaria_cat66, which the period detail window runs the
-- first time a Portaria CAT 66/2018 tab is opened for a period without adjustments, to create
-- the C197/D197 adjustments (tresk_nfe.nota_fiscal_ajuste, id_apuracao_icms = the period) of
-- its exit ('S') or entry ('E') documents. The state's adjustment rules are not written: the
-- procedure checks its call and creates no adjustment, so the tabs show the comparison and the
-- adjustments recorded otherwise. Safe to apply again.
set local role tresk;

create or replace procedure pkg_apuracao_icms.atualiza_portaria_cat66(p_codigo_empresa numeric,
    p_id_apuracao_icms numeric, p_data_inicial date, p_data_final date, p_consolidar_empresa_cnpj numeric,
    p_tipo_nota varchar)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  if p_tipo_nota is null or p_tipo_nota not in ('S', 'E') then
    raise exception 'atualiza_portaria_cat66: tipo de nota % inválido (S ou E)', coalesce(p_tipo_nota, 'nulo');
  end if;
  if not exists (select 1 from tresk_fis.apuracao_icms a
                  where a.id_apuracao_icms = p_id_apuracao_icms and a.codigo_empresa = p_codigo_empresa) then
    raise exception 'atualiza_portaria_cat66: período % da empresa % não encontrado', p_id_apuracao_icms,
      p_codigo_empresa;
  end if;
end
$$;

grant execute on procedure
  pkg_apuracao_icms.atualiza_portaria_cat66(numeric, numeric, date, date, numeric, varchar)
  to tresk_user;
