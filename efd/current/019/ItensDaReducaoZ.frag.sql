-- The coupons of a Z reduction.
--#include ReducaoZ
itens as (
  -- the coupons of the day of the taxpayer of the reduction: booked with the series of the
  -- printer and no printer, or naming the printer
  select v.*
    from z
    join pg_temp.efd_nota_saida v on v.data_emissao = z.data
    join tresk_mat.nota_saida ns on ns.sequencial_nota_saida = v.sequencial_nota_saida
   where v.codigo_empresa in (select g.codigo_empresa
                                from tresk_fis.empresa g
                                join tresk_fis.empresa e on (trim(g.cgc) = trim(e.cgc)
                                                        and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
                                                        and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
                                                            ))
                               where e.codigo_empresa = z.codigo_empresa)
     and ((v.serie = z.serie_nota and ns.sequencial_pdv is null) or ns.sequencial_pdv = z.sequencial_pdv)
     -- A day with several reductions: each takes the coupons after the one before it, the last
     -- one also those after its own COO. A number that is not numeric cannot be placed among
     -- the COOs: it stays out (the inconsistency report lists it), and a day of one reduction
     -- takes it without comparing.
     and (z.coo_anterior is null
          or case when trim(v.documento) ~ '^[0-9]+$' then cast(v.documento as numeric) end > z.coo_anterior)
     and (not z.tem_posterior
          or case when trim(v.documento) ~ '^[0-9]+$' then cast(v.documento as numeric) end < z.numero_coo)
)
