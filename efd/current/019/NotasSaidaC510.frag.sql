-- The exit rows the items are read from. Layout 019 reads the period snapshot.
    from pg_temp.efd_nota_saida v
