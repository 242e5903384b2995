-- The ICMS rate of a line.
         replace(to_char(round(coalesce(i.aliquota_icms, 0), 2), 'FM99990.00'), '.', ',') aliquota,
