-- Analytic lines of the fiscal-printer notes of a Z reduction in use.
--#include ItensDaReducaoZ
select 'C490' reg,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(coalesce(i.valor_contabil, 0), 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
--#include CuponsEmUsoC490
