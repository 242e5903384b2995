   and (b.data_baixa is null or b.data_baixa between :DATA_INICIAL and :DATA_FINAL)
