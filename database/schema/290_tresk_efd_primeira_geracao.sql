-- What the first-generation EFD files (layouts 002 and 003) read beside the tables of the later
-- layouts: the accounting office of a fiscal year, for record 0100. Safe to apply again.
set local role tresk;

alter table tresk_fis.configuracao_exercicio
  add column if not exists cnpj_escritorio_contabil  varchar(20),
  add column if not exists compl_escritorio_contabil varchar(60),
  add column if not exists fax_escritorio_contabil   varchar(20),
  add column if not exists email_escritorio_contabil varchar(100);

-- A sales category of complementary invoices: the analytic lines of their consumer invoices
-- take the reduction off the ICMS base.
alter table tresk_ven.categoria_pedido
  add column if not exists nota_complemento numeric(1) default 0;

-- The country's own code, which record 1100 of layout 002 writes.
alter table tresk_fis.pais
  add column if not exists codigo_pais varchar(5);
