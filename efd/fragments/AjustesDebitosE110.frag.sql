       '0,00' vl_aj_debitos,
