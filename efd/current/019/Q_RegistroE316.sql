-- What the state's DIFAL and FCP rows leave to pay, per obligation, due date and revenue code.
select 'E316' reg,
--#include ObrigacaoE316
