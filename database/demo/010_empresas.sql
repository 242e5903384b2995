-- Demo company group and the demo user's rights.
--
--   1  COMERCIAL PANTANEIRA DE ALIMENTOS LTDA, head office, Campo Grande/MS (IBGE 5002704)
--   2  the same establishment (same CNPJ and state registration) under a second company code:
--      with 1 it forms the consolidated group that the apportionment lists as company 1
--   3  its branch in Dourados/MS (IBGE 5003702): same CNPJ root, order 0002, own registration
--   4  PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA, Campinas/SP (IBGE 3509502)
--  21  CATARINENSE COMERCIO DE ALIMENTOS LTDA, Joinville/SC (IBGE 4209102): the DIME
--  22  RECONCAVO DISTRIBUIDORA DE ALIMENTOS LTDA, Salvador/BA (IBGE 2927408): the DMA, whose
--      registration field holds eight digits, so its registration is one of the eight-digit form
--  23  CUIABANA ATACADISTA DE ALIMENTOS LTDA, Cuiabá/MT (IBGE 5103403): the GIA of Mato Grosso
--  24  LAGOAS COMERCIO DE CEREAIS LTDA, Três Lagoas/MS (IBGE 5008305): one month in the years
--      of each EFD layout, 2009 to 2025
--
-- CNPJ and CPF carry valid modulo 11 check digits, the registrations the check digits of the
-- rules of their states. The cities are those of the postal codes in tresk_fin.cep.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.empresa (
  codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual,
  inscricao_municipal, uf, endereco, numero, identificacao_empresa, bairro, cep, fone, fax,
  e_mail, diretor, ramo_atividade, perfil_efd, versao_pref, data_vigencia_bloco_k,
  gera_bloco_1400, gera_bloco_1010_efd_fiscal, gerar_registro_c197, gerar_registro_d197,
  cons_dif_aliquota_c197, cons_dif_aliquota_d197, gera_registro_c197_pcat66,
  gera_registro_d197_pcat66, gera_registro_e116_difal, gera_extra_apuracao_difal_e110,
  gera_ajuste_difal_e110, gerar_registro_1601, mov_manuais_1601, mov_receber_1601,
  mov_contra_partida_1601, mov_extrato_1601)
values
  (1, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', 'PANTANEIRA ALIMENTOS', 'J',
   '27486319000125', '283479159', '10482736', 'MS',
   'AVENIDA AFONSO PENA', '2440', 'SALA 3', 'CENTRO', '79002070', '6733214580', '6733214581',
   'fiscal@pantaneira.com.br', 'RODRIGO FERREIRA LIMA', 'IND', 'A', null, date '2022-01-01',
   1, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (2, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', 'PANTANEIRA INDUSTRIA', 'J',
   '27486319000125', '283479159', '10482736', 'MS',
   'AVENIDA AFONSO PENA', '2440', 'SALA 3', 'CENTRO', '79002070', '6733214580', '6733214581',
   'fiscal@pantaneira.com.br', 'RODRIGO FERREIRA LIMA', 'IND', 'A', null, date '2022-01-01',
   1, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (3, 'COMERCIAL PANTANEIRA DE ALIMENTOS LTDA', 'PANTANEIRA DOURADOS', 'J',
   '27486319000206', '285196049', '3041187', 'MS',
   'RUA JOAQUIM TEIXEIRA ALVES', '1555', null, 'CENTRO', '79801015', '6734217720', null,
   'dourados@pantaneira.com.br', 'ANA PAULA MENDES', 'COM', 'A', null, null,
   1, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 1, 1, 1, 0, 1),
  (4, 'PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA', 'PAULISTA ALIMENTOS', 'J',
   '41932805000150', '244187561216', '2187436', 'SP',
   'RUA BARAO DE JAGUARA', '1120', '5 ANDAR', 'CENTRO', '13015002', '1932364410', null,
   'contabil@paulistaalimentos.com.br', 'CARLOS EDUARDO NUNES', 'COM', 'B', '0210', null,
   0, 1, 1, 0, 'I', 'I', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (21, 'CATARINENSE COMERCIO DE ALIMENTOS LTDA', 'CATARINENSE ALIMENTOS', 'J',
   '52718364000105', '254738192', '4418725', 'SC',
   'RUA DO PRINCIPE', '880', null, 'CENTRO', '89201000', '4734331200', null,
   'fiscal@catarinense.com.br', 'LUCIANA BECKER SCHMITT', 'COM', 'A', null, null,
   0, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (22, 'RECONCAVO DISTRIBUIDORA DE ALIMENTOS LTDA', 'RECONCAVO ALIMENTOS', 'J',
   '63815927000108', '12847378', '7731452', 'BA',
   'AVENIDA TANCREDO NEVES', '1632', 'SALA 802', 'CAMINHO DAS ARVORES', '41820000', '7133415500', null,
   'fiscal@reconcavoalimentos.com.br', 'JORGE AMADO SANTANA', 'COM', 'A', null, null,
   0, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (23, 'CUIABANA ATACADISTA DE ALIMENTOS LTDA', 'CUIABANA ATACADISTA', 'J',
   '74926138000152', '132584719', '5517302', 'MT',
   'AVENIDA GETULIO VARGAS', '1200', null, 'CENTRO', '78005000', '6533221100', null,
   'fiscal@cuiabanaatacadista.com.br', 'HELENA CAMPOS RONDON', 'COM', 'A', null, null,
   0, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
  (24, 'LAGOAS COMERCIO DE CEREAIS LTDA', 'LAGOAS CEREAIS', 'J',
   '85137246000162', '286247194', '1120458', 'MS',
   'AVENIDA ANTONIO TRAJANO', '2150', null, 'CENTRO', '79600000', '6735214400', null,
   'fiscal@lagoascereais.com.br', 'SERGIO LUIZ PRADO', 'COM', 'A', null, null,
   0, 1, 1, 0, 'I', 'I', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0)
on conflict (codigo_empresa) do nothing;

-- Company 3 is a branch of the head office 1.
insert into tresk_fis.filial (id_filial, codigo_empresa, codigo_empresa_filial, codigo_filial,
                              descricao, coligada, ativo)
values (1, 1, 3, 2, 'FILIAL DOURADOS', 0, 1)
on conflict do nothing;

-- The demo tax user may insert, change and delete records, and work with every demo company.
insert into tresk.usuario_direito (usuario, no_insert, no_update, no_delete)
values ('FISCAL', 0, 0, 0)
on conflict do nothing;

insert into tresk.usuario_empresa (usuario, codigo_empresa)
values ('FISCAL', 1), ('FISCAL', 2), ('FISCAL', 3), ('FISCAL', 4), ('FISCAL', 21), ('FISCAL', 22), ('FISCAL', 23),
       ('FISCAL', 24)
on conflict do nothing;
