-- Otherwise the dates join the grouping (section D).
/*CRITERIO-D(I)*/
          , f.data_programacao, f.data_fim
/*CRITERIO-D(F)*/
