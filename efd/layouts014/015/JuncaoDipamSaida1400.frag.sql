    -- an exit without a DIPAM code for its category is listed under its product code
    left join lateral (select pd.codigo_ipm
