   -- only when there is ICMS to pay
   and a.imposto_recolher > 0
