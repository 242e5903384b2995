-- The suite's schemas, one for each schema and package of the original database, all owned by
-- tresk: made here once, before the files that fill them. Each file grants tresk_user the use
-- of the schemas it fills. Safe to apply again.

do $$
declare
  v_esquema text;
begin
  foreach v_esquema in array array[
      'tresk', 'pkg_ajuste_preco_item', 'pkg_apuracao_difal', 'pkg_apuracao_icms',
      'pkg_apuracao_icms_st', 'pkg_bloco_k', 'pkg_conta_contabil', 'pkg_cte', 'pkg_custo_produto',
      'pkg_erro', 'pkg_inconsistencia_contabil', 'pkg_inconsistencia_fiscal',
      'pkg_inutilizacao_cte', 'pkg_inutilizacao_nfce', 'pkg_inutilizacao_nfe', 'pkg_nota_saida',
      'pkg_saldo_estoque', 'pkg_tresk', 'tresk_coop', 'tresk_fin', 'tresk_fis', 'tresk_ger',
      'tresk_mat', 'tresk_nfe', 'tresk_pcp', 'tresk_pdv', 'tresk_pec', 'tresk_ven'] loop
    execute format('create schema if not exists %I authorization tresk', v_esquema);
  end loop;
end
$$;
