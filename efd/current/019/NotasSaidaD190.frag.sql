-- The exit rows of the document, from the period snapshot.
    from pg_temp.efd_nota_saida v
