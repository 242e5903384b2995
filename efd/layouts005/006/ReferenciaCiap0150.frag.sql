                    -- the ledger rows of the month before, and of the period itself, whose G125
                    -- lines name the entry's supplier in G130
                    and c.data_referencia between cast(:data_inicial as date) - interval '1 month'
                                              and :data_final)
