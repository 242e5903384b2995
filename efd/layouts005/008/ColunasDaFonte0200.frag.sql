         -- layouts 005 to 008: no CEST
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
