         where a.id_agregado = b.id_bem
         order by pr.codigo_bem
         limit 1) cod_prnc, -- one main asset, also when several are registered
