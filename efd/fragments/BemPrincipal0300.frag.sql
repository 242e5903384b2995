         where a.id_agregado = b.id_bem) cod_prnc,
