-- C197 of the rate differential: the item, its base and its rate.
       ' ' descr_compl_aj,
       coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)) cod_item,
       replace(to_char(trunc(coalesce(e.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(coalesce(e.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
