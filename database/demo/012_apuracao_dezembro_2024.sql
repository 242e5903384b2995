-- December 2024 for each company the apportionment lists (1 for the group of 1 and 2, 3 and 4):
-- the previous period of the demo's first months. A new period copies its accountant, activity
-- and E110/E111/C197 options from it, its credit carried forward is the new period's opening
-- balance, and periods close in date order after it. The rows come with their options and the
-- payment data of the own ICMS only: 900_apuracao_fechamento.sql computes and closes them from
-- their documents, which writes their totals and their IPI rows.
-- Safe to apply again: rows already there are left as they are.

\ir lib/apuracao.sql

call pg_temp.periodo(1, 1, date '2024-12-01', 'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8',
                     0, 1, 1, 2, '310', date '2025-01-10');
call pg_temp.periodo(2, 3, date '2024-12-01', 'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8',
                     2, 1, 0, 2, '310', date '2025-01-10');
call pg_temp.periodo(3, 4, date '2024-12-01', 'PATRICIA HELENA DOS SANTOS', '71520394888', '1SP234567/O-3',
                     2, 0, 0, 40, '0462', date '2025-01-20');
