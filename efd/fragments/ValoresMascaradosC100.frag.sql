-- The amounts of C100 in the fixed mask of two decimals; the ST amount only with an ST base.
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.valor_documento, 2), 'FM9999999999999990.00'), '.', ',') end vl_doc,
       case when t.cancelado then ' ' else coalesce(cast(t.forma_pagamento as text), ' ') end ind_pgto,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.desconto, 2), 'FM9999999999999990.00'), '.', ',') end vl_desc,
       case when t.cancelado then ' ' else '0' end vl_abat_nt,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.valor_mercadoria, 2), 'FM9999999999999990.00'), '.', ',') end vl_merc,
       case when t.cancelado then ' ' else coalesce(t.ind_frt, ' ') end ind_frt,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.frete, 2), 'FM9999999999999990.00'), '.', ',') end vl_frt,
       case when t.cancelado then ' ' else '0' end vl_seg,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.despesas, 2), 'FM9999999999999990.00'), '.', ',') end vl_out_da,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.base_icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms,
       case when t.cancelado then ' '
            else replace(to_char(trunc(t.icms, 2), 'FM9999999999999990.00'), '.', ',') end vl_icms,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.base_st, 2), 'FM9999999999999990.00'), '.', ',') end vl_bc_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(case when t.base_st <> 0 then t.st else 0 end, 2), 'FM9999999999999990.00'),
                         '.', ',') end vl_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.ipi, 2), 'FM9999999999999990.00'), '.', ',') end vl_ipi,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.pis, 2), 'FM9999999999999990.00'), '.', ',') end vl_pis,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(to_char(trunc(t.cofins, 2), 'FM9999999999999990.00'), '.', ',') end vl_cofins,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_pis_st,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_cofins_st,
       -- not written
