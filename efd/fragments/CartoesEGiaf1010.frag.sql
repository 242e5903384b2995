       -- card sales and security forms as the run found them; the GIAF lists "N"
       cast(:IND_CART as text) ind_cart,
       cast(:IND_FORM as text) ind_form,
       'N' ind_giaf1,
       'N' ind_giaf2,
       'N' ind_giaf3,
