-- Analytic lines of the fiscal-printer notes of a Z reduction in use.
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
select 'C490' reg,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(coalesce(i.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       ' ' cod_obs
  from itens i
 where i.registro_efd = 'C400'
   and i.cod_sit not in ('02', '03', '04', '05')
 group by i.cst_icms, i.cfop, i.aliquota_icms
 order by i.cst_icms, i.cfop, i.aliquota_icms
