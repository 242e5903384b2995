     -- a BA line per ledger row of an asset written off in the period
     and b.data_baixa between :DATA_INICIAL and :DATA_FINAL
