     and (b.data_baixa is null or b.data_baixa >= :DATA_INICIAL)
