-- Records 5200 and 5400: the amounts, blank for a void document or one under a special regime.
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.valor_total) end "VL_DOC",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.base_icms) end "VL_BC_ICMS",
       case when d.cod_sit in ('02', '03', '04', '05', '08') then ' '
            else tresk_fis.pgvat_valor(d.valor_icms) end "VL_ICMS",
