                       case e.modalidade_frete when 0 then '1' when 1 then '2' when 2 then '0' else cast(e.modalidade_frete as text) end ind_frt,
