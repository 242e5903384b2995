     -- purchases from producers and supply entries
     and v.origem in ('FE', 'ES')
