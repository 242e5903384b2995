-- The entry rows block C reads: the run's snapshot of the period.
          from pg_temp.efd_nota_entrada e
