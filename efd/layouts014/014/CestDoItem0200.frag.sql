                     -- Layout 014: a CEST of 9999999 is written
                     then nullif(replace(c.cest, '.', ''), '') end, ' ') cest,
