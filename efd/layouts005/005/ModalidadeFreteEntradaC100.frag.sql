                       e.identificador_frete,
