-- Items of a coupon in use.
--#include ColunasC470
       trim(to_char(v.cfop, '0000')) cfop,
       replace(to_char(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(v.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(v.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       v.id_item_nota
  from pg_temp.efd_nota_saida v
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.cod_sit not in ('02', '03', '04', '05')
   and v.quantidade > 0
 order by v.numero_item
