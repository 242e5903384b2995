-- What the state's rows of both origins leave to pay (a negative value too), per obligation, due
-- date and revenue code.
select /*PRG# 8819*/ 'E316' reg,
--#include ObrigacaoE316
