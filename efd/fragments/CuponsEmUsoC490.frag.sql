-- The coupons in use, per CST, CFOP and rate.
       ' ' cod_obs
  from itens i
 where i.registro_efd = 'C400'
   and i.cod_sit not in ('02', '03', '04', '05')
 group by i.cst_icms, i.cfop, i.aliquota_icms
 order by i.cst_icms, i.cfop, i.aliquota_icms
