-- The documents a supply entry refers to: one row per reference, to an outgoing or to an
-- incoming note. Read only by the module.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

call pg_temp.tabela('tresk_mat.nota_entrada_documentos', $$
  id_nota_entrada_documentos numeric(15) primary key,
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada on delete cascade,
  nota_saida_relacionada numeric(15) references tresk_mat.nota_saida,
  nota_entrada_relacionada numeric(15) references tresk_mat.nota_entrada
$$);
create index if not exists nota_entrada_documentos_entrada
  on tresk_mat.nota_entrada_documentos (sequencial_nota_entrada);
