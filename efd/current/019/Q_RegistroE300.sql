-- The states of the DIFAL/FCP apportionment: those of the period's rows; without any row the
-- company's own state; and the states where the company holds a substitute registration
-- (the scratch table of record 0015).
select 'E300' reg,
       u.uf,
       to_char(a.data_inicial, 'ddmmyyyy') data_inicial,
       to_char(a.data_final, 'ddmmyyyy') data_final
--#include EstadosE300
