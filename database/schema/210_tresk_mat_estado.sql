-- The states of the federation with their codes in the São Paulo GIA (public table of the
-- GIA layout; 9 was Fernando de Noronha and 11 Guanabara). Read by the Portaria CAT 66
-- comparison of the period detail window. Safe to apply again.
set local role tresk;

create table if not exists tresk_mat.estado (
  uf            varchar(2) primary key,
  nome          varchar(40) not null,
  codigo_uf_gia numeric(2) not null
);

insert into tresk_mat.estado (uf, nome, codigo_uf_gia) values
  ('AC', 'Acre', 1), ('AL', 'Alagoas', 2), ('AP', 'Amapá', 3), ('AM', 'Amazonas', 4), ('BA', 'Bahia', 5),
  ('CE', 'Ceará', 6), ('DF', 'Distrito Federal', 7), ('ES', 'Espírito Santo', 8), ('GO', 'Goiás', 10),
  ('MA', 'Maranhão', 12), ('MT', 'Mato Grosso', 13), ('MG', 'Minas Gerais', 14), ('PA', 'Pará', 15),
  ('PB', 'Paraíba', 16), ('PR', 'Paraná', 17), ('PE', 'Pernambuco', 18), ('PI', 'Piauí', 19),
  ('RN', 'Rio Grande do Norte', 20), ('RS', 'Rio Grande do Sul', 21), ('RJ', 'Rio de Janeiro', 22),
  ('RO', 'Rondônia', 23), ('RR', 'Roraima', 24), ('SC', 'Santa Catarina', 25), ('SP', 'São Paulo', 26),
  ('SE', 'Sergipe', 27), ('MS', 'Mato Grosso do Sul', 28), ('TO', 'Tocantins', 29)
on conflict (uf) do update set nome = excluded.nome, codigo_uf_gia = excluded.codigo_uf_gia;

grant select on tresk_mat.estado to tresk_user;
