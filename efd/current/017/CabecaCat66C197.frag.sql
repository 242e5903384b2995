-- The head of C197's CAT 66 branch: one line per adjustment and text.
        select a.cod_ajuste, a.decricao, ' ',
