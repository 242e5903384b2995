-- Demo histories of the apportionment's automatic adjustment lines and which history each kind
-- of automatic line takes in the demo companies' states (tresk_fis.ajuste_automatico_icms,
-- database/packages/050). The codes follow EFD table 5.1.1 as the registry of 011 does.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.historico_icms (id_historico_icms, descricao, descricao_fundamentacao_legal,
                                      tipo, estorno, extra_apuracao, efd_gia, dief,
                                      codigo_subitem, codigo_ajuste)
values
  (50, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
       'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'MS010003'),
  (51, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
       'RICMS/MS - crédito presumido, termo de acordo', 'C', 1, 0, 1, 0, 3.04, 'MS010004'),
  (52, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
       'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'SP010302'),
  (53, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
       'RICMS/SP - crédito outorgado', 'C', 1, 0, 1, 0, 3.04, 'SP010303'),
  -- Santa Catarina, Bahia and Mato Grosso (companies 21, 22 and 23): the reversal of credits, the
  -- reversal of presumed credits of returns and the debit of the returns of sales, which their
  -- periods name as the returns history
  (250, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
        'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'SC010001'),
  (251, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
        'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'BA010001'),
  (252, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
        'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'MT010001'),
  (253, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
        'RICMS/SC - crédito presumido', 'C', 1, 0, 1, 0, 3.04, 'SC010002'),
  (254, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
        'RICMS/BA - crédito presumido', 'C', 1, 0, 1, 0, 3.04, 'BA010002'),
  (255, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
        'RICMS/MT - crédito presumido', 'C', 1, 0, 1, 0, 3.04, 'MT010002'),
  (256, 'DEVOLUÇÃO DE VENDAS - AJUSTE DE DÉBITO',
        'RICMS/SC - devolução de mercadorias', 'D', 0, 0, 1, 0, 2.02, 'SC000001'),
  (257, 'DEVOLUÇÃO DE VENDAS - AJUSTE DE DÉBITO',
        'RICMS/BA - devolução de mercadorias', 'D', 0, 0, 1, 0, 2.02, 'BA000001'),
  (258, 'DEVOLUÇÃO DE VENDAS - AJUSTE DE DÉBITO',
        'RICMS/MT - devolução de mercadorias', 'D', 0, 0, 1, 0, 2.02, 'MT000001')
on conflict do nothing;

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
