-- The states of the differential apportionment: those of the period's rows; the company's
-- own state when the period has none.
select /*PRG# 8819*/ 'E300' reg,
       u.uf,
       to_char(a.data_inicial, 'ddmmyyyy') data_inicial,
       to_char(a.data_final, 'ddmmyyyy') data_final,
       a.id_apuracao_icms
--#include EstadosE300
