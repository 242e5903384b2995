    -- an entry without a DIPAM code for its category is left out
    join lateral (select pd.codigo_ipm
