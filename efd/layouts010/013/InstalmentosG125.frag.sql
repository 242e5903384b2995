     -- active ledger rows of assets not written off before the period, and inactive rows of
     -- assets written off in it
     and ((c.ativo = 1 and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL))
          or (c.ativo = 0 and b.data_baixa between :DATA_INICIAL and :DATA_FINAL))
