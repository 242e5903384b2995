-- C197's CAT 66 branch: one line per adjustment code.
         group by a.cod_ajuste
