                    -- the ledger rows of the month before
                    and c.data_referencia between cast(:data_inicial as date) - interval '1 month'
                                              and cast(:data_final as date) - interval '1 month')
