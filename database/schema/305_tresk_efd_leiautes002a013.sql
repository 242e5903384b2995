-- What the EFD files of layouts 002 to 013 read besides the other layouts' tables: the
-- destination country of a document (record 0150 of layouts 006 to 009). Safe to apply again.
set local role tresk;

alter table tresk_nfe.nota_fiscal
  add column if not exists codigo_pais_dest varchar(5);
