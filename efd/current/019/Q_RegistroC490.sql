-- Analytic lines of the coupons of a Z reduction in use.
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
select 'C490' reg,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(i.cfop, '0000')) cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(sum(round(coalesce(i.valor_contabil, 0), 2)), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(i.base_calculo_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(i.valor_icms), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  from itens i
 where i.registro_efd = 'C400'
   and i.cod_sit not in ('02', '03', '04', '05')
 group by i.cst_icms, i.cfop, i.aliquota_icms
 order by i.cst_icms, i.cfop, i.aliquota_icms
