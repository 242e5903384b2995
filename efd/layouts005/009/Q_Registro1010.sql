-- Which optional records of block 1 follow: exports, values per municipality and contingency
-- documents as the run found them; everything else "N".
select /*PRG# 8819*/ '1010' reg,
--#include Indicadores1010
       'N' ind_cart,
       cast(:IND_FORM as text) ind_form,
       'N'
