-- The amounts of C100 in the fixed mask of two decimals (the number's own text at its two
-- decimals: the digits to_char writes, for a third of its cost); blank for a cancelled document,
-- the ST, IPI, PIS and COFINS ones also for an NFC-e; the ST amount only with an ST base (from
-- layout 018 on also that of a single-phase document).
       case when t.cancelado then ' '
            else replace(cast(trunc(t.valor_documento, 2) as text), '.', ',') end vl_doc,
       case when t.cancelado then ' ' else coalesce(cast(t.forma_pagamento as text), ' ') end ind_pgto,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.desconto, 2) as text), '.', ',') end vl_desc,
       case when t.cancelado then ' ' else '0' end vl_abat_nt,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.valor_mercadoria, 2) as text), '.', ',') end vl_merc,
       case when t.cancelado then ' ' else coalesce(t.ind_frt, ' ') end ind_frt,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.frete, 2) as text), '.', ',') end vl_frt,
       case when t.cancelado then ' ' else '0' end vl_seg,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.despesas, 2) as text), '.', ',') end vl_out_da,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.base_icms, 2) as text), '.', ',') end vl_bc_icms,
       case when t.cancelado then ' '
            else replace(cast(trunc(t.icms, 2) as text), '.', ',') end vl_icms,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.base_st, 2) as text), '.', ',') end vl_bc_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(case when t.base_st <> 0 then t.st
--#include StMonofasicoC100
                                            else 0 end, 2) as text), '.', ',') end vl_icms_st,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.ipi, 2) as text), '.', ',') end vl_ipi,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.pis, 2) as text), '.', ',') end vl_pis,
       case when t.cancelado or t.modelo = '65' then ' '
            else replace(cast(trunc(t.cofins, 2) as text), '.', ',') end vl_cofins,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_pis_st,
       case when t.cancelado or t.modelo = '65' then ' ' else '0' end vl_cofins_st,
       -- not written
