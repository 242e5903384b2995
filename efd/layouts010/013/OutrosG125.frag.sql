     -- an OT line per active ledger row
     and c.ativo = 1
