-- Which optional records of block 1 follow: exports, values per municipality and contingency
-- documents as the run found them; everything else "N".
select /*PRG# 8819*/ '1010' reg,
       cast(:IND_EXP as text) ind_exp,
       'N' ind_ccrf,
       'N' ind_comb,
       'N' ind_usina,
       cast(:IND_VA as text) ind_va,
       'N' ind_ee,
       'N' ind_cart,
       cast(:IND_FORM as text) ind_form,
       'N'
