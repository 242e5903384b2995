       ) r
