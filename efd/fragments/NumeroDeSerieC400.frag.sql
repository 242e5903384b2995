-- The printer's serial number, up to 21 characters.
       substr(p.numero_serie, 1, 21) ecf_fab,
