-- The head of C197's CAT 66 branch: one line per adjustment code.
        select a.cod_ajuste, max(a.decricao), ' ',
