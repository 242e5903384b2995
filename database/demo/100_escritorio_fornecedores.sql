-- Demo accounting office and supplier register. The office that keeps the books of the demo
-- companies (Campo Grande/MS) is registered as an entity and as an active supplier, so a period
-- can name it as its "Escritório Contabilidade"; the suppliers of the demo documents are
-- registered as active suppliers too.
-- Safe to apply again: rows already there are left as they are.

set local role tresk;

\ir lib/digitos.sql

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj,
                                rg_inscricao, uf, cep, endereco, numero, bairro, fone, id_pais,
                                simples_nacional, contribuinte_icms, e_mail)
select 150, 150, 'Almeida Assessoria Contábil Ltda', 'ALMEIDA CONTABILIDADE', 'J',
       substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4) || '-'
         || substr(d, 13, 2),
       'ISENTO', 'MS', '79040000', 'Rua Antônio Maria Coelho', '1870', 'Jardim dos Estados', '6733842210', 1, 1, 0,
       'escritorio@almeidacontabil.com.br'
  from (select c || pg_temp.dv11(c, array[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]) as d
          from (select b || pg_temp.dv11(b, array[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]) as c
                  from (select '318274650001' as b) x) y) z
on conflict do nothing;

insert into tresk_mat.fornecedor (codigo_fornecedor, id_entidade, situacao)
select 7000 + e.id_entidade, e.id_entidade, 'A'
  from tresk_ven.entidade e
 where e.id_entidade between 101 and 199
on conflict do nothing;
