     -- the ledger rows of assets not written off before the period
     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
