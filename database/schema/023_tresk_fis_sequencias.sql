-- The sequences of schema tresk_fis. The module draws an id before it inserts a row
-- ("select nextval('tresk_fis.sq_x')"); the tables also take them as column defaults, so that
-- rows written by the database's own packages get ids from the same series.
-- Safe to apply again.

set local role tresk;

create sequence if not exists tresk_fis.sq_apuracao_icms;           -- apuracao_icms (main and partial periods)
create sequence if not exists tresk_fis.sq_relaciona_apuracao_icms; -- relacionamento_apuracao_icms
create sequence if not exists tresk_fis.sq_apuracao_icms_item;      -- apuracao_icms_item
create sequence if not exists tresk_fis.sq_apuracao_ipi_item;       -- apuracao_ipi_item
create sequence if not exists tresk_fis.sq_apuracao_icms_st_item;   -- apuracao_icms_st_item
create sequence if not exists tresk_fis.sq_apuracao_difal_item;     -- apuracao_difal_item
create sequence if not exists tresk_fis.sq_hist_icms_docs;          -- historico_icms_doc
create sequence if not exists tresk_fis.sq_hist_icms_doc_itens;     -- historico_icms_doc_itens
create sequence if not exists tresk_fis.sq_hist_icms_inf_adicional; -- historico_icms_inf_adicionais
create sequence if not exists tresk_fis.sq_ressarcimento;           -- ressarcimento
create sequence if not exists tresk_fis.sq_inventario_efd;          -- inventario_efd
create sequence if not exists tresk_fis.sq_dief_anexo_iii;          -- dief_anexo_iii

grant usage, select on sequence
  tresk_fis.sq_apuracao_icms, tresk_fis.sq_relaciona_apuracao_icms,
  tresk_fis.sq_apuracao_icms_item, tresk_fis.sq_apuracao_ipi_item,
  tresk_fis.sq_apuracao_icms_st_item, tresk_fis.sq_apuracao_difal_item,
  tresk_fis.sq_hist_icms_docs, tresk_fis.sq_hist_icms_doc_itens,
  tresk_fis.sq_hist_icms_inf_adicional, tresk_fis.sq_ressarcimento,
  tresk_fis.sq_inventario_efd, tresk_fis.sq_dief_anexo_iii
  to tresk_user;
