-- The state of the exit.
                       s.uf,
