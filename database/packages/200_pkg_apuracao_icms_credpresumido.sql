-- Package pkg_apuracao_icms: the bulk change of the presumed / granted credit columns of the
-- items listed under key 99 of the session's tresk.clausula_in. Entry items ('E') live in
-- tresk_mat.item_entrada, exit items ('S') in tresk_ven.item_saida_produto and
-- tresk_mat.item_nota_servico; the fiscal item (tresk_nfe.item_nota) follows them through the
-- item tables' trigger. The rate, base and value are the fiscal item's: the base is the item's
-- value (total less discount plus accessory expenses), the value the base times the rate,
-- rounded half away from zero to two places. Only the columns whose switch is 1 change.
-- Safe to apply again.
set local role tresk;

create or replace procedure pkg_apuracao_icms.altera_credpresumido_outorgado(
    p_atualiza_cod_ajuste_doc numeric, p_cod_ajuste_doc varchar,
    p_atualiza_cod_ajuste_apura numeric, p_cod_ajuste_apuracao varchar,
    p_atualiza_historico numeric, p_codigo_historico numeric,
    p_atualiza_aliquota numeric, p_aliquota numeric,
    p_atualiza_base_valor numeric, tipo varchar)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_doc varchar := nullif(trim(p_cod_ajuste_doc), '');
  v_apuracao varchar := nullif(trim(p_cod_ajuste_apuracao), '');
  v_historico numeric := nullif(p_codigo_historico, 0);
  v_tabela text;
  v_tabelas text[] := case when tipo = 'S'
                           then array['tresk_ven.item_saida_produto', 'tresk_mat.item_nota_servico']
                           else array['tresk_mat.item_entrada'] end;
begin
  foreach v_tabela in array v_tabelas loop
    execute format(
      'update %s t
          set cod_ajuste_credito_presumido  = case when $1 = 1 then $2 else t.cod_ajuste_credito_presumido end,
              cod_ajuste_presumido_apuracao = case when $3 = 1 then $4 else t.cod_ajuste_presumido_apuracao end,
              id_historico_cred_presumido   = case when $5 = 1 then $6 else t.id_historico_cred_presumido end
        where t.id_item_nota in (select c.numero from tresk.clausula_in c where c.chave = 99)', v_tabela)
      using p_atualiza_cod_ajuste_doc, v_doc, p_atualiza_cod_ajuste_apura, v_apuracao,
            p_atualiza_historico, v_historico;
  end loop;

  update tresk_nfe.item_nota i
     set aliquota_credito_presumido = case when p_atualiza_aliquota = 1 then nullif(p_aliquota, 0)
                                           else i.aliquota_credito_presumido end
   where i.id_item_nota in (select c.numero from tresk.clausula_in c where c.chave = 99)
     and p_atualiza_aliquota = 1;

  if p_atualiza_base_valor = 1 then
    update tresk_nfe.item_nota i
       set base_credito_presumido = case when coalesce(i.aliquota_credito_presumido, 0) = 0 then null
                                         else coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0)
                                              + coalesce(i.despesas_acessorias, 0) end,
           valor_credito_presumido = case when coalesce(i.aliquota_credito_presumido, 0) = 0 then null
                                          else round((coalesce(i.total_item, 0) - coalesce(i.valor_desconto, 0)
                                                      + coalesce(i.despesas_acessorias, 0))
                                                     * i.aliquota_credito_presumido / 100, 2) end
     where i.id_item_nota in (select c.numero from tresk.clausula_in c where c.chave = 99);
  end if;
end
$$;

grant execute on procedure
  pkg_apuracao_icms.altera_credpresumido_outorgado(numeric, varchar, numeric, varchar, numeric, numeric,
                                                   numeric, numeric, numeric, varchar)
  to tresk_user;
