-- The state's adjustment lines of both origins, summed per code and description.
select /*PRG# 8819*/ 'E311' reg,
--#include AjustesE311
