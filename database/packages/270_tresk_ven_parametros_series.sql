-- The note series of a company's sales parameters (tresk_ven.parametros): the voided NF-e
-- numbers of record C100 take their operation (exit or entry) from the series they belong to.
-- Safe to apply again.

set local role tresk;

alter table tresk_ven.parametros
  add column if not exists serie                   varchar(3),
  add column if not exists serie_devolucao_entrada varchar(3),
  add column if not exists serie_dev_materia_prima varchar(3),
  add column if not exists serie_nfse              varchar(3),
  add column if not exists serie_materia_prima     varchar(3),
  add column if not exists serie_devolucao_saida   varchar(3);
