         cast(null as numeric) vl_item
