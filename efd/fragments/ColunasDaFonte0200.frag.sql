         -- the item's description, unit, NCM, rate and CEST
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
