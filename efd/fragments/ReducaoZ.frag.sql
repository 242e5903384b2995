-- The Z reduction read, with the COOs of the reductions before and after it on its day.
with z as (
  select z.id_reducao_z, z.sequencial_pdv, z.codigo_empresa, z.data, z.numero_coo, p.serie_nota,
         (select max(o.numero_coo)
            from tresk_fis.reducao_z o
           where o.sequencial_pdv = z.sequencial_pdv and o.data = z.data and o.numero_coo < z.numero_coo) coo_anterior,
         exists (select 1
                   from tresk_fis.reducao_z o
                  where o.sequencial_pdv = z.sequencial_pdv and o.data = z.data and o.numero_coo > z.numero_coo) tem_posterior
    from tresk_fis.reducao_z z
    join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
   where z.id_reducao_z = :id_reducao_z
),
