       -- IND_CART tells whether 1601 lines follow; the reimbursement indicator closes the list
       'N' ind_giaf4,
       'N' ind_rest_ressarc
