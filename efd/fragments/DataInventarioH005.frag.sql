       to_char(cast(:data_base as date), 'ddmmyyyy') dt_inv,
