       case when x.cancelado then ' '
            else case d.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0'
                                         else cast(d.modalidade_frete as text) end end ind_frt,
