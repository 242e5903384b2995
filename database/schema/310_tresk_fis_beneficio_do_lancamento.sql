-- IND_BENEFICIO of an ICMS or ICMS ST adjustment line (the last field of E111 and E220 from
-- layout 021 on), as the line was entered: a closed month writes the records it was filed with,
-- whatever its codes' settings or a later month's lines become. A line stored without one takes
-- its adjustment code's setting of that moment; the lines stored before this column existed take
-- their code's setting of now. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql
\ir lib/beneficio.sql

call pg_temp.guarda_beneficio('tresk_fis.apuracao_icms_item', 'codigo_ajuste', 'lancamento_toma_beneficio');
call pg_temp.guarda_beneficio('tresk_fis.apuracao_icms_st_item', 'codigo_ajuste', 'lancamento_toma_beneficio');
-- the trigger function of each table before it took the code's column as its argument
drop function if exists tresk_fis.beneficio_do_lancamento();
