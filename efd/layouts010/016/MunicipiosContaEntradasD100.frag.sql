-- The stored municipalities and the largest account of a received document.
         v.municipio_origem_frete, v.municipio_destino_frete, max(v.cod_cta_item),
