-- IND_BENEFICIO of a document's adjustment (the last field of C197 and D197 from layout 021 on),
-- as the adjustment was recorded: a closed month writes the records it was filed with, whatever
-- its codes' settings become. An adjustment stored without one takes its code's setting of that
-- moment; the adjustments stored before this column existed take their code's setting of now.
-- Safe to apply again.
set local role tresk;
\ir lib/tabela.sql
\ir lib/beneficio.sql

call pg_temp.guarda_beneficio('tresk_nfe.nota_fiscal_ajuste', 'cod_ajuste', 'ajuste_toma_beneficio');
-- the trigger function of the table before it took the code's column as its argument
drop function if exists tresk_nfe.beneficio_do_ajuste();
