       coalesce(d.codigo_receita_efd, ' ') cod_rec,
