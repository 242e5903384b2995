-- The notes of a Z reduction's day booked with the printer's series.
with z as (
  select z.id_reducao_z, z.codigo_empresa, z.data, p.serie_nota
    from tresk_fis.reducao_z z
    join tresk_fin.pdv p on p.sequencial_pdv = z.sequencial_pdv
   where z.id_reducao_z = :id_reducao_z
),
itens as (
  -- the notes of the reduction's day booked with the printer's series
  select v.*
    from z
    join tresk_fis.v_nota_saida_icms v on v.data_emissao = z.data and v.codigo_empresa = z.codigo_empresa
   where v.serie = z.serie_nota
)
