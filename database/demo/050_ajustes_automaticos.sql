-- Which history each kind of the apportionment's automatic adjustment lines takes in the demo
-- companies' states (tresk_fis.ajuste_automatico_icms, database/packages/050); the histories
-- are in the registry of 011.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.ajuste_automatico_icms (uf, finalidade, id_historico_icms, codigo_ajuste)
values
  ('MS', 'EC', 50, null),
  ('MS', 'CP', 6, null),
  ('MS', 'DV', 51, null),
  ('MS', 'DD', 2, null),
  ('MS', 'DI', 7, null),
  ('MS', 'DA', 1, null),
  ('MS', 'FU', 10, null),
  ('SP', 'EC', 52, null),
  ('SP', 'DV', 53, null),
  ('SP', 'DI', 43, null),
  ('SP', 'DA', 40, null),
  ('SC', 'EC', 250, null),
  ('BA', 'EC', 251, null),
  ('MT', 'EC', 252, null),
  ('SC', 'DV', 253, null),
  ('BA', 'DV', 254, null),
  ('MT', 'DV', 255, null),
  ('SC', 'DD', 256, null),
  ('BA', 'DD', 257, null),
  ('MT', 'DD', 258, null)
on conflict do nothing;
