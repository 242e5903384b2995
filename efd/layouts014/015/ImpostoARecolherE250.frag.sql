       -- the amount paid outside the apportionment is not added in this layout
       sum(greatest(coalesce(s.imposto_recolher, 0), 0)) imposto_recolher,
