select 'E311' reg,
--#include AjustesE311
