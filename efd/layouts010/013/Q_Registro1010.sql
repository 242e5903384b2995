-- Which optional records of block 1 follow. Layouts before 013 write ten fields, the tenth
-- being the "N" of ind_giaf1.
select /*PRG# 8819*/ '1010' reg,
       cast(:IND_EXP as text) ind_exp,
       'N' ind_ccrf,
       'N' ind_comb,
       'N' ind_usina,
       cast(:IND_VA as text) ind_va,
       'N' ind_ee,
       cast(:IND_CART as text) ind_cart,
       cast(:IND_FORM as text) ind_form,
       'N' ind_giaf1,
       'N' ind_giaf2,
       'N' ind_giaf3,
       'N' ind_giaf4
