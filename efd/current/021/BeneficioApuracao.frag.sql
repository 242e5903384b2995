-- IND_BENEFICIO: the indicator the adjustment line was entered with (a closed month writes what
-- it was filed with, whatever the code's setting became).
       , i.ind_beneficio
