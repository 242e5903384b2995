-- The municipalities of origin and destination and the account of a received document.
         v.municipio_origem_frete, v.municipio_destino_frete, v.cod_cta_item,
