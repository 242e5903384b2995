-- What the PGVAT file reads beyond the other declarations: the PGVAT document kind of each
-- document model, the participant columns only record 0150 of this file writes, and its
-- amount form. Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

-- TIP_DOC of records 5200 and 5400: the file's own two-digit kind of a document model.
alter table tresk_fis.modelo_documento_efd add column if not exists codigo_chave varchar(2);

-- Record 0150 of this file carries the participant's state, postal code and phone.
call pg_temp.colunas('tresk_nfe.temp_inscricao_estadual_0150_dados',
                     'uf_dest varchar(4000), cep varchar(4000), fone varchar(4000)');

-- The same session-private rows as tresk_nfe.temp_inscricao_estadual_0150, with those three
-- columns; inserts through it stamp the session as the other view's do.
create or replace view tresk_nfe.temp_inscricao_estadual_0150_pgvat as
select inscricao_estadual_dest, id_entidade_dest, tipo_dest, nome_dest, codigo_pais_dest,
       cnpj_dest, cpf_dest, codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest,
       bairro_dest, codigo_cliente, uf_dest, cep, fone
  from tresk_nfe.temp_inscricao_estadual_0150_dados
 where sessao = (select tresk.clausula_in_sessao_atual());
grant select, insert, update, delete on tresk_nfe.temp_inscricao_estadual_0150_pgvat to tresk_user;

-- Stable, as to_char is: the planner inlines a function only when it is declared no stricter
-- than its body, and a call a row costs more than the row.
-- Amount field: truncated to two decimals, comma, no thousands separator, at least one
-- integer digit. Null stays Null (an empty field).
create or replace function tresk_fis.pgvat_valor(p_valor numeric)
  returns text
  language sql stable parallel safe
as $$
  select replace(to_char(trunc(p_valor, 2), 'FM99999999999999999990.00'), '.', ',')
$$;
grant execute on function tresk_fis.pgvat_valor(numeric) to tresk_user;

-- Quantity field: truncated to three decimals, then written with two (rounded half away from
-- zero, as the two-decimal form of the three-decimal value).
create or replace function tresk_fis.pgvat_quantidade(p_quantidade numeric)
  returns text
  language sql stable parallel safe
as $$
  select replace(to_char(round(trunc(p_quantidade, 3), 2), 'FM99999999999999999990.00'), '.', ',')
$$;
grant execute on function tresk_fis.pgvat_quantidade(numeric) to tresk_user;
