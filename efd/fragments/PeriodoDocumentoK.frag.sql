-- A document spans its orders' earliest start to latest end with one document a month (section
-- A); otherwise its dates are those of the order (section C).
/*CRITERIO-A(I)*/
         min(f.data_programacao) inicio, max(f.data_fim) fim,
/*CRITERIO-A(F)*/
/*CRITERIO-C(I)*/
         f.data_programacao inicio, f.data_fim fim,
/*CRITERIO-C(F)*/
