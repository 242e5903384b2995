                       cast(e.modalidade_frete as text) ind_frt,
