-- Demo accounting office and supplier register. The office that keeps the books of the demo
-- companies (Campo Grande/MS) is registered as an entity and as an active supplier, so a period
-- can name it as its "Escritório Contabilidade"; the suppliers of the demo documents are
-- registered as active suppliers too. The accountants the periods name are registered as persons
-- with their e-mail, which record 0100 requires.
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

insert into tresk_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, cep, endereco,
                                numero, bairro, fone, id_pais, simples_nacional, contribuinte_icms, e_mail)
values
  (9101, 9101, 'Marcos Vinicius de Almeida', 'F', '384.617.290-13', 'MS', '79040000', 'Rua Antônio Maria Coelho',
   '1870', 'Jardim dos Estados', '6733842210', 1, 0, 0, 'escritorio@almeidacontabil.com.br'),
  (9102, 9102, 'Patricia Helena dos Santos', 'F', '715.203.948-88', 'SP', '01310100', 'Avenida Paulista', '1009',
   'Bela Vista', '1132874410', 1, 0, 0, 'patricia.santos@santoscontabil.com.br'),
  (9103, 9103, 'Rafael Koehler Weiss', 'F', '529.982.247-25', 'SC', '89201000', 'Rua do Príncipe', '330', 'Centro',
   '4734224100', 1, 0, 0, 'contador@catarinense.com.br'),
  (9104, 9104, 'Maria das Graças Santos', 'F', '111.444.777-35', 'BA', '41820000', 'Avenida Tancredo Neves', '1632',
   'Caminho das Árvores', '7133415500', 1, 0, 0, 'contador@reconcavoalimentos.com.br'),
  (9105, 9105, 'Paulo Roberto Arruda', 'F', '390.533.447-05', 'MT', '78005000', 'Avenida Getúlio Vargas', '540',
   'Centro', '6533224400', 1, 0, 0, 'contador@cuiabanaatacadista.com.br')
on conflict do nothing;
