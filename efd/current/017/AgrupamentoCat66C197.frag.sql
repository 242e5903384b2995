-- C197's CAT 66 branch: one line per adjustment and text.
         group by a.cod_ajuste, a.decricao
