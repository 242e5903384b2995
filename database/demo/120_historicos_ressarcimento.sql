-- Demo ICMS histories whose GIA sub-items pick the other reimbursement tables (Q26, Q27, Q28),
-- one whose sub-item takes no table and one without sub-item, for São Paulo (company 4).
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.historico_icms (id_historico_icms, descricao, descricao_fundamentacao_legal,
                                      tipo, estorno, extra_apuracao, efd_gia, dief,
                                      codigo_subitem, codigo_ajuste)
values
  (120, 'OUTROS CRÉDITOS - RESSARCIMENTO COM CÓDIGO DE AUTORIZAÇÃO',
        'RICMS/SP - art. 269, ressarcimento autorizado', 'C', 0, 0, 1, 0, 7.40, 'SP020740'),
  (121, 'OUTROS DÉBITOS - ESTORNO DE CRÉDITO DE BENS DO ATIVO',
        'RICMS/SP - art. 61, § 10', 'D', 0, 0, 1, 0, 2.12, 'SP000212'),
  (122, 'OUTROS DÉBITOS - DIVERSOS',
        'RICMS/SP - outros débitos', 'D', 0, 0, 1, 0, null, 'SP000299'),
  (123, 'OUTROS CRÉDITOS - RESSARCIMENTO DE IMPOSTO RETIDO AO SUBSTITUÍDO',
        'RICMS/SP - art. 270, ressarcimento ao substituído', 'C', 0, 0, 1, 0, 7.01, 'SP020701'),
  (124, 'OUTROS DÉBITOS - IMPOSTO RETIDO A RESSARCIR AO SUBSTITUÍDO',
        'RICMS/SP - art. 270, débito do ressarcimento', 'D', 0, 0, 1, 0, 2.11, 'SP000211')
on conflict do nothing;
