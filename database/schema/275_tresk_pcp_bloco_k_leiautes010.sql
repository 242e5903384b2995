-- What block K of the EFD layouts 010 to 013 reads beside the production tables: the line a
-- livestock purchase order is for, the closing date of a processing schedule, the remittances
-- for processing with their schedule, the raw materials of a family, and the yields of a
-- product. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_pec.ordem_compra_gado',
                     'id_linha_producao numeric(6) references tresk_pcp.linha_producao');

call pg_temp.colunas('tresk_pcp.tabela_pcp', 'data_fechamento timestamp(0)');

call pg_temp.colunas('tresk_ven.produto',
                     'rendimento_padrao numeric(9,4), rendimento_composto numeric(9,4)');

call pg_temp.tabela('tresk_pcp.tabela_pcp_rem_beneficiamento', $$
  id_tabela_pcp numeric(10) not null references tresk_pcp.tabela_pcp,
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida,
  primary key (id_tabela_pcp, sequencial_nota_saida)
$$);

call pg_temp.tabela('tresk_pcp.familia_materia_prima', $$
  id_familia numeric(6) not null references tresk_pcp.familia,
  codigo_material numeric(10) not null references tresk_mat.material,
  primary key (id_familia, codigo_material)
$$);
