-- C170 of layouts 003 and 004: the ICMS, ST, IPI, PIS and COFINS of the item.
--#include IcmsStDoItem
       '0' ind_apur,
       lpad(cast(i.cst_ipi as text), 2, '0') cst_ipi,
       replace(to_char(trunc(i.base_calculo_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(i.aliquota_ipi, 2), 'FM9999999999999990.00'), '.', ',') aliq_ipi,
       replace(to_char(trunc(i.valor_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       lpad(cast(i.cst_pis as text), 2, '0') cst_pis,
       replace(to_char(trunc(i.base_calculo_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_pis,
       replace(to_char(trunc(i.aliquota_pis, 2), 'FM9999999999999990.00'), '.', ',') aliq_pis,
       '0' quant_bc_pis,
       replace(to_char(trunc(i.aliquota_pis, 4), 'FM9999999999999990.0000'), '.', ',') aliq_pis1,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       lpad(cast(i.cst_cofins as text), 2, '0') cst_cofins,
       replace(to_char(trunc(i.base_calculo_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_cofins,
       replace(to_char(trunc(i.aliquota_cofins, 2), 'FM9999999999999990.00'), '.', ',') aliq_cofins,
       '0' quant_bc_confins,
       replace(to_char(trunc(i.aliquota_cofins, 4), 'FM9999999999999990.0000'), '.', ',') aliq_cofins1,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       i.id_item_nota
  from i
