-- Analytic lines of a coupon in use (not cancelled).
select 'C850' reg,
--#include AnaliticoC850C890
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
   and v.registro_efd = 'C800'
   and v.cod_sit not in ('02', '03')
 group by v.cst_icms, v.cfop, v.aliquota_icms
 order by v.cst_icms, v.cfop, v.aliquota_icms
