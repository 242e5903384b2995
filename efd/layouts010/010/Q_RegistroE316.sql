-- What the differential row of the bound id leaves to pay (a negative value too).
select /*PRG# 8819*/ 'E316' reg,
--#include ObrigacaoE316
