-- The state of the entry.
                       e.uf,
