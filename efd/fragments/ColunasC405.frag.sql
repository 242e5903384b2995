-- The fields of a Z reduction.
select 'C405' reg,
       to_char(z.data, 'ddmmyyyy') dt_doc,
--#include ReducaoZC405
