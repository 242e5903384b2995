-- What the first-generation EFD files (layouts 002 and 003) read beside the tables of the later
-- layouts: the accounting office of a fiscal year, for record 0100. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_fis.configuracao_exercicio', $$
  cnpj_escritorio_contabil varchar(20), compl_escritorio_contabil varchar(60),
  fax_escritorio_contabil varchar(20), email_escritorio_contabil varchar(100)
$$);

-- A sales category of complementary invoices: the analytic lines of their consumer invoices
-- take the reduction off the ICMS base.
call pg_temp.colunas('tresk_ven.categoria_pedido', 'nota_complemento numeric(1) default 0');

-- The country's own code, which record 1100 of layout 002 writes.
call pg_temp.colunas('tresk_fis.pais', 'codigo_pais varchar(5)');
