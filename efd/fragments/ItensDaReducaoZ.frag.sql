-- The notes of a Z reduction.
--#include ReducaoZ
itens as (
  -- the notes of the day booked with the printer's series and no printer, or naming it
  select v.*
    from z
    join tresk_fis.v_nota_saida_icms v on v.data_emissao = z.data and v.codigo_empresa = z.codigo_empresa
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota
   where ((v.serie = z.serie_nota and ns.sequencial_pdv is null) or ns.sequencial_pdv = z.sequencial_pdv)
     -- Several reductions on one day: each takes the notes after the one before it and below
     -- its own COO, the last one every note after the one before it; a note is declared once.
     and (z.coo_anterior is null or cast(v.documento as numeric) > z.coo_anterior)
     and (not z.tem_posterior or cast(v.documento as numeric) < z.numero_coo)
)
