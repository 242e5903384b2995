-- Record 88-SME (Mato Grosso do Sul): one line of the declaring company (the one of records 10,
-- 11 and 90) when the company group has no entry document in the period (or the documents of
-- that side are not listed). The registration is taken as a number, so one with letters makes
-- the query fail.
--#include Declarante
, lado as (select 'E' codigo)
--#include SemMovimento
