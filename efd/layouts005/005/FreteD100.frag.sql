       case when x.cancelado then ' ' else coalesce(d.identificador_frete, ' ') end ind_frt,
