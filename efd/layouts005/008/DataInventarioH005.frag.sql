       to_char(cast(:data_final as date), 'ddmmyyyy') dt_inv,
