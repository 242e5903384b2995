-- Items of a fiscal-printer note in use.
--#include ColunasC470
       trim(to_char(trunc(v.cfop), '0000')) cfop,
       replace(to_char(trunc(v.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(v.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(v.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       v.id_item_nota
  from tresk_fis.v_nota_saida_icms v
 where v.id_nota_fiscal = :id_nota_fiscal
   and v.cod_sit not in ('02', '03', '04', '05')
   and trunc(v.quantidade, 3) > 0
 order by v.numero_item
