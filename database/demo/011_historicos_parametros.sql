-- Demo registry of the apportionment: adjustment history codes of ICMS and IPI, the ICMS
-- obligation codes and the book parameters of the demo companies.
-- Safe to apply again: rows already there are left as they are.

------------------------------------------------------------------------------------------------
-- ICMS obligation codes of EFD table 5.4. The ids are the codes' own numbers where that can be
-- (id 90 is code '090', the obligation the FUNDERSUL page assumes when the book parameters name
-- none); code '000' cannot take id 0, which means "no obligation", and gets 1000.
------------------------------------------------------------------------------------------------

insert into tresk_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)
values
  (1000, '000', 'ICMS a recolher'),
  (1,    '001', 'ICMS da substituição tributária pelas entradas'),
  (2,    '002', 'ICMS da substituição tributária pelas saídas para o Estado'),
  (3,    '003', 'Antecipação do diferencial de alíquotas do ICMS'),
  (4,    '004', 'Antecipação do ICMS da importação'),
  (5,    '005', 'Antecipação tributária'),
  (6,    '006', 'ICMS resultante da alíquota adicional dos itens incluídos no Fundo de Combate à Pobreza'),
  (90,   '090', 'Outras obrigações do ICMS'),
  (999,  '999', 'ICMS da substituição tributária pelas saídas para outro Estado')
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- ICMS histories, one or more per group. codigo_ajuste follows EFD table 5.1.1: state, then
-- the apportionment (0 own ICMS, 1 ST, 2 DIFAL, 3 FCP), then the kind (0 other debits,
-- 1 reversals of credits, 2 other credits, 3 reversals of debits, 4 deductions, 5 special
-- debits), then a sequence. codigo_subitem is the GIA sub-item (sheet.item).
------------------------------------------------------------------------------------------------

insert into tresk_fis.historico_icms (id_historico_icms, descricao, descricao_fundamentacao_legal,
                                      tipo, estorno, extra_apuracao, efd_gia, dief,
                                      codigo_subitem, codigo_ajuste)
values
  -- own ICMS, Mato Grosso do Sul
  (1,  'DIFERENCIAL DE ALÍQUOTA - USO E CONSUMO',
       'Lei nº 1.810/1997 - MS (diferencial de alíquotas)', 'D', 0, 0, 1, 0, 2.01, 'MS000001'),
  (2,  'DEVOLUÇÃO DE VENDAS - AJUSTE DE DÉBITO',
       'RICMS/MS - devolução de mercadorias', 'D', 0, 0, 1, 0, 2.02, 'MS000002'),
  (3,  'ESTORNO DE CRÉDITO - SAÍDAS ISENTAS OU NÃO TRIBUTADAS',
       'Art. 21 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.01, 'MS010001'),
  (4,  'ESTORNO DE CRÉDITO - PERDA, ROUBO OU DETERIORAÇÃO',
       'Art. 21, inciso IV, da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.02, 'MS010002'),
  (5,  'CRÉDITO DO ATIVO PERMANENTE - CIAP',
       'Art. 20, § 5º, da Lei Complementar nº 87/1996', 'C', 0, 0, 1, 0, 7.10, 'MS020001'),
  (6,  'CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS',
       'RICMS/MS - crédito presumido, termo de acordo', 'C', 0, 0, 1, 0, 7.11, 'MS020002'),
  (7,  'ESTORNO DE DÉBITO - DESTAQUE INDEVIDO EM DOCUMENTO FISCAL',
       'RICMS/MS - estorno de débito', 'D', 1, 0, 1, 0, 8.01, 'MS030001'),
  (8,  'DEDUÇÃO - INCENTIVO FISCAL MS-EMPREENDEDOR',
       'Lei Complementar nº 93/2001 - MS', 'E', 0, 0, 1, 0, 14.01, 'MS040001'),
  (9,  'ICMS ANTECIPADO - RECOLHIMENTO EXTRA-APURAÇÃO',
       'RICMS/MS - antecipação tributária', 'D', 0, 1, 1, 0, 2.50, 'MS050001'),
  (10, 'CONTRIBUIÇÃO AO FUNDERSUL',
       'Lei nº 1.963/1999 - MS', 'D', 0, 1, 1, 0, 2.51, 'MS050002'),
  (11, 'DEDUÇÃO DE ICMS RECOLHIDO ANTECIPADAMENTE - EXTRA-APURAÇÃO',
       'RICMS/MS - antecipação tributária, dedução', 'E', 0, 1, 1, 0, 14.50, 'MS040002'),
  -- ICMS ST, Mato Grosso do Sul
  (20, 'ICMS ST - OUTROS DÉBITOS',
       'Convênio ICMS nº 142/2018', 'D', 0, 0, 1, 0, 2.10, 'MS100001'),
  (21, 'ICMS ST - ESTORNO DE CRÉDITO',
       'Convênio ICMS nº 142/2018', 'C', 1, 0, 1, 0, 3.10, 'MS110001'),
  (22, 'ICMS ST - RESSARCIMENTO DE IMPOSTO RETIDO',
       'Convênio ICMS nº 142/2018 - ressarcimento', 'C', 0, 0, 1, 0, 7.04, 'MS120001'),
  (23, 'ICMS ST - ESTORNO DE DÉBITO',
       'Convênio ICMS nº 142/2018', 'D', 1, 0, 1, 0, 8.10, 'MS130001'),
  (24, 'ICMS ST - DEDUÇÃO DE IMPOSTO RECOLHIDO',
       'Convênio ICMS nº 142/2018', 'E', 0, 0, 1, 0, 14.10, 'MS140001'),
  -- DIFAL and FCP, Mato Grosso do Sul
  (30, 'DIFAL - OUTROS DÉBITOS',
       'Emenda Constitucional nº 87/2015', 'D', 0, 0, 1, 0, null, 'MS200001'),
  (31, 'DIFAL - OUTROS CRÉDITOS',
       'Emenda Constitucional nº 87/2015', 'C', 0, 0, 1, 0, null, 'MS220001'),
  (32, 'DIFAL - DEDUÇÃO',
       'Emenda Constitucional nº 87/2015', 'E', 0, 0, 1, 0, null, 'MS240001'),
  (33, 'FCP - OUTROS DÉBITOS',
       'Art. 82 do ADCT da Constituição Federal', 'D', 0, 0, 1, 0, null, 'MS300001'),
  -- own ICMS, São Paulo
  (40, 'OUTROS DÉBITOS - DIFERENCIAL DE ALÍQUOTA',
       'RICMS/SP - diferencial de alíquotas', 'D', 0, 0, 1, 0, 2.02, 'SP000207'),
  (41, 'ESTORNO DE CRÉDITO - SAÍDAS ISENTAS',
       'RICMS/SP - estorno de crédito', 'C', 1, 0, 1, 0, 3.01, 'SP010301'),
  (42, 'OUTROS CRÉDITOS - RESSARCIMENTO DE ICMS ST',
       'RICMS/SP - ressarcimento do imposto retido', 'C', 0, 0, 1, 0, 7.04, 'SP020799'),
  (43, 'ESTORNO DE DÉBITO - DESTAQUE INDEVIDO',
       'RICMS/SP - estorno de débito', 'D', 1, 0, 1, 0, 8.01, 'SP030899'),
  (44, 'DEDUÇÃO - DOAÇÕES A PROGRAMAS CULTURAIS',
       'Lei nº 12.268/2006 - SP', 'E', 0, 0, 1, 0, 14.01, 'SP040999'),
  -- the histories of the automatic adjustment lines (050 maps each kind of line to one)
  (50, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
       'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'MS010003'),
  (51, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
       'RICMS/MS - crédito presumido, termo de acordo', 'C', 1, 0, 1, 0, 3.04, 'MS010004'),
  (52, 'ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO',
       'Arts. 20, § 1º, e 33 da Lei Complementar nº 87/1996', 'C', 1, 0, 1, 0, 3.03, 'SP010302'),
  (53, 'ESTORNO DE CRÉDITO PRESUMIDO - DEVOLUÇÃO DE VENDAS',
       'RICMS/SP - crédito outorgado', 'C', 1, 0, 1, 0, 3.04, 'SP010303'),
  -- São Paulo (company 4): sub-items that pick the other reimbursement tables of the GIA (Q26,
  -- Q27, Q28), one whose sub-item takes no table and one without sub-item
  (120, 'OUTROS CRÉDITOS - RESSARCIMENTO COM CÓDIGO DE AUTORIZAÇÃO',
        'RICMS/SP - art. 269, ressarcimento autorizado', 'C', 0, 0, 1, 0, 7.40, 'SP020740'),
  (121, 'OUTROS DÉBITOS - ESTORNO DE CRÉDITO DE BENS DO ATIVO',
        'RICMS/SP - art. 61, § 10', 'D', 0, 0, 1, 0, 2.12, 'SP000212'),
  (122, 'OUTROS DÉBITOS - DIVERSOS',
        'RICMS/SP - outros débitos', 'D', 0, 0, 1, 0, null, 'SP000299'),
  (123, 'OUTROS CRÉDITOS - RESSARCIMENTO DE IMPOSTO RETIDO AO SUBSTITUÍDO',
        'RICMS/SP - art. 270, ressarcimento ao substituído', 'C', 0, 0, 1, 0, 7.01, 'SP020701'),
  (124, 'OUTROS DÉBITOS - IMPOSTO RETIDO A RESSARCIR AO SUBSTITUÍDO',
        'RICMS/SP - art. 270, débito do ressarcimento', 'D', 0, 0, 1, 0, 2.11, 'SP000211'),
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

insert into tresk_fis.historico_ipi (id_historico_ipi, descricao, descricao_fundamentacao_legal,
                                     tipo, estorno, extra_apuracao, efd_gia, dief,
                                     codigo_subitem, codigo_ajuste)
values
  (1, 'OUTROS DÉBITOS DE IPI',                'RIPI/2010 (Decreto nº 7.212/2010)', 'D', 0, 0, 1, 0, null, '199'),
  (2, 'ESTORNO DE CRÉDITO DE IPI',            'RIPI/2010 (Decreto nº 7.212/2010)', 'C', 1, 0, 1, 0, null, '101'),
  (3, 'CRÉDITO DE IPI - DEVOLUÇÃO DE VENDAS', 'RIPI/2010 (Decreto nº 7.212/2010)', 'C', 0, 0, 1, 0, null, '019'),
  (4, 'ESTORNO DE DÉBITO DE IPI',             'RIPI/2010 (Decreto nº 7.212/2010)', 'D', 1, 0, 1, 0, null, '001'),
  (5, 'DEDUÇÃO - IPI RECOLHIDO NA IMPORTAÇÃO', 'RIPI/2010 (Decreto nº 7.212/2010)', 'E', 0, 0, 1, 0, null, null)
on conflict do nothing;

------------------------------------------------------------------------------------------------
-- Book parameters. The MS companies name the FUNDERSUL and DIFAL obligations; company 4 (SP)
-- has no state fund and pays its rate difference by the GARE code 063-2.
------------------------------------------------------------------------------------------------

insert into tresk_fis.parametro_livros (id_parametro_livro, codigo_empresa,
                                        codigo_receita_feef, id_tabela_obrigacao_feef,
                                        codigo_receita_fundersul, id_tabela_obrigacao_fundersul,
                                        codigo_receita_difal, id_tabela_obrigacao_difal)
values
  (1, 1, null, null, '910', 90, '1141', 90),
  (2, 2, null, null, '910', 90, '1141', 90),
  (3, 3, null, null, '910', 90, '1141', 90),
  (4, 4, null, null, null, null, '0632', 90)
on conflict do nothing;
