-- The account; layout 011 writes no municipalities.
       case when x.cancelado then ' ' else coalesce(d.cod_cta, ' ') end cod_cta,
