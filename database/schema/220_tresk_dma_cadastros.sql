-- What the DMA file (Bahia's monthly ICMS declaration) reads beyond the documents and the
-- period: the exercise configuration of a company (its accountant and accounting office), the
-- livestock parameters of a company, the region of each state and the document's switch of
-- returns booked with their tax. Every object is created or extended column by column, so that
-- the other declarations reading the same tables add their own columns beside these.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql
grant usage on schema tresk_pec to tresk_user;

------------------------------------------------------------------------------------------------
-- Exercise configuration: per company, the span from data_inicio to the month of data_final,
-- with the accountant who answers for the declarations of that span.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.configuracao_exercicio (
  id_configuracao_exercicio numeric(10) primary key,
  codigo_empresa            numeric(6) not null references tresk_fis.empresa (codigo_empresa)
);
call pg_temp.colunas('tresk_fis.configuracao_exercicio', $$
  data_inicio date, data_final date, contador_nome varchar(100), contador_cpf varchar(20),
  contador_crc varchar(20), end_escritorio_contabil varchar(100),
  num_escritorio_contabil varchar(10), bairro_escritorio_contabil varchar(60),
  fone_escritorio_contabil varchar(20),
  cep_escritorio_contabil varchar(8) -- a tresk_fin.cep, not enforced
$$);
create index if not exists configuracao_exercicio_empresa
  on tresk_fis.configuracao_exercicio (codigo_empresa, data_inicio);
grant select on tresk_fis.configuracao_exercicio to tresk_user;

------------------------------------------------------------------------------------------------
-- Livestock parameters, one row per company. imprime_imposto_livros 0: the tax of the
-- livestock entries (origem 'FE') stays out of the books and declarations; no row or a null
-- counts as 1.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_pec.parametros', 'codigo_empresa numeric(6) primary key references tresk_fis.empresa (codigo_empresa)', $$
  imprime_imposto_livros numeric(1) check (imprime_imposto_livros in (0, 1))
$$);

-- A livestock entry that returns goods keeps its tax in the books whatever the parameter says.
call pg_temp.colunas('tresk_nfe.nota_fiscal', $$
  imprime_nota_devolucao numeric(1) not null default 0 check (imprime_nota_devolucao in (0, 1))
$$);

------------------------------------------------------------------------------------------------
-- Region of each state for the interstate records of the DMA: 'DE' the declaring state itself
-- (Bahia), otherwise the IBGE region ('N', 'NE', 'CO', 'SE', 'S').
------------------------------------------------------------------------------------------------

alter table tresk_mat.estado add column if not exists codigo_regiao_uf varchar(2);

update tresk_mat.estado e
   set codigo_regiao_uf = r.regiao
  from (values ('AC', 'N'), ('AP', 'N'), ('AM', 'N'), ('PA', 'N'), ('RO', 'N'), ('RR', 'N'), ('TO', 'N'),
               ('AL', 'NE'), ('BA', 'DE'), ('CE', 'NE'), ('MA', 'NE'), ('PB', 'NE'), ('PE', 'NE'),
               ('PI', 'NE'), ('RN', 'NE'), ('SE', 'NE'),
               ('DF', 'CO'), ('GO', 'CO'), ('MT', 'CO'), ('MS', 'CO'),
               ('ES', 'SE'), ('MG', 'SE'), ('RJ', 'SE'), ('SP', 'SE'),
               ('PR', 'S'), ('RS', 'S'), ('SC', 'S')) r (uf, regiao)
 where e.uf = r.uf
   and e.codigo_regiao_uf is distinct from r.regiao;
