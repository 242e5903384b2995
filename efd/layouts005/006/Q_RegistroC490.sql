-- Analytic lines of the fiscal-printer notes of a Z reduction in use.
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
