                     -- "9999999" is written empty
                     then nullif(nullif(replace(c.cest, '.', ''), '9999999'), '') end, ' ') cest,
