-- The printer's serial number, up to 20 characters.
       substr(p.numero_serie, 1, 20) ecf_fab,
