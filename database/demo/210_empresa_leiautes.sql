-- Demo periods of company 24 (LAGOAS COMERCIO DE CEREAIS, Três Lagoas/MS), one month in the years
-- of each EFD layout, so that the detail window's EFD button reaches every layout generation
-- through its dispatch:
--
--   2401  March 2009      "002"        2409  March 2016  "010"
--   2402  March 2010      "003"        2410  March 2017  "011"
--   2403  March 2011      "004"        2411  March 2018  "012"
--   2404  March 2012      "005"        2412  March 2019  "013"
--   2405  September 2012  "006"        2413  March 2020  "014"
--   2406  March 2013      "007"        2414  March 2021  "015"
--   2407  March 2014      "008"        2415  March 2022  "016"
--   2408  March 2015      "009"        2416  March 2023  "017"
--                                      2417  March 2024  "018"
--                                      2418  March 2025  "019"
--
-- The documents are those 030_documentos.sql generates for these months. Each period names the
-- accounting office (layout "007" asks for its e-mail), the payment data of its own ICMS and,
-- from "008" on, the inventory account; 220_empresa_leiautes_ciap_estoque.sql adds their assets,
-- inventory and block K stock. 900_apuracao_fechamento.sql computes and closes them in
-- date order; the months between them have no period, so each opens without a balance carried.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.parametro_livros (id_parametro_livro, codigo_empresa, codigo_receita_fundersul,
                                        id_tabela_obrigacao_fundersul, codigo_receita_difal, id_tabela_obrigacao_difal)
values (24, 24, '910', 90, '1141', 90)
on conflict do nothing;

-- The fiscal-year configuration of each year, which the first-generation windows require.
insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, data_final,
       contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil,
       bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil, email_escritorio_contabil)
select 240000 + y, 24, make_date(y, 1, 1), make_date(y, 12, 31), 'MARCOS VINICIUS DE ALMEIDA', '38461729013',
       '1MS012345/O-8', 'RUA ANTONIO MARIA COELHO', '1870', 'JARDIM DOS ESTADOS', '6733842210', '79040000',
       'escritorio@almeidacontabil.com.br'
  from generate_series(2009, 2025) y
on conflict do nothing;

insert into tresk_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
                                      grupo_contas, ativa)
values (7524, 24, '1141', '1.1.4.01.0001', 'ESTOQUE DE MERCADORIAS PARA REVENDA', '01', 1)
on conflict do nothing;

\ir lib/apuracao.sql

do $$
declare
  v record;
begin
  for v in select k as n, m as inicio
             from unnest(array[date '2009-03-01', date '2010-03-01', date '2011-03-01', date '2012-03-01',
                               date '2012-09-01', date '2013-03-01', date '2014-03-01', date '2015-03-01',
                               date '2016-03-01', date '2017-03-01', date '2018-03-01', date '2019-03-01',
                               date '2020-03-01', date '2021-03-01', date '2022-03-01', date '2023-03-01',
                               date '2024-03-01', date '2025-03-01']) with ordinality as x (m, k) loop
    call pg_temp.periodo(2400 + v.n, 24, v.inicio, 'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8',
                         2, 0, 0, 2, '310', (v.inicio + interval '1 month' + interval '9 days')::date,
                         150, case when v.n >= 7 then 7524 end);
  end loop;
end
$$;
