-- The amounts and rates of C170 from the discount to COFINS, each rounded to its decimals and
-- written as the number's own text (the digits to_char writes, for a third of its cost).
       replace(cast(round(i.valor_desconto, 2) as text), '.', ',') vl_desc,
       cast(coalesce(i.ind_mov, 1) as text) ind_mov,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.cfop), '0000')) cfop,
       trim(to_char(trunc(i.cfop), '0000')) cod_nat,
--#include BaseIcmsC170
       replace(cast(round(i.aliquota_icms, 2) as text), '.', ',') aliq_icms,
--#include IcmsEBaseStC170
       replace(cast(round(i.aliquota_icms_st, 2) as text), '.', ',') aliq_st,
       replace(cast(round(case when coalesce(i.base_calculo_icms_st, 0) = 0 then 0
--#include StMonofasicaC170
                                  else i.valor_icms_st end, 2) as text), '.', ',') vl_icms_st,
       '0' ind_apur,
       trim(to_char(i.cst_ipi, '00')) cst_ipi,
       ' ' cod_enq,
       replace(cast(round(i.base_calculo_ipi, 2) as text), '.', ',') vl_bc_ipi,
       replace(cast(round(i.aliquota_ipi, 2) as text), '.', ',') aliq_ipi,
       replace(cast(round(i.vlr_ipi_item, 2) as text), '.', ',') vl_ipi,
       trim(to_char(i.cst_pis, '00')) cst_pis,
       replace(cast(round(i.base_calculo_pis, 2) as text), '.', ',') vl_bc_pis,
       replace(cast(round(i.aliquota_pis, 4) as text), '.', ',') aliq_pis,
       ' ' quant_bc_pis,
       ' ' aliq_pis_quant,
       replace(cast(round(i.valor_pis, 2) as text), '.', ',') vl_pis,
       trim(to_char(i.cst_cofins, '00')) cst_cofins,
       replace(cast(round(i.base_calculo_cofins, 2) as text), '.', ',') vl_bc_cofins,
       replace(cast(round(i.aliquota_cofins, 4) as text), '.', ',') aliq_cofins,
       ' ' quant_bc_cofins,
       ' ' aliq_cofins_quant,
       replace(cast(round(i.valor_cofins, 2) as text), '.', ',') vl_cofins,
