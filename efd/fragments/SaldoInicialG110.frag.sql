       cast(null as text) saldo_in_icms,
