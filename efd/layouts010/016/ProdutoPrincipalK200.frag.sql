         -- the principal product of the material
         and coalesce(pr.principal, 1) = 1
