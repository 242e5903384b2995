-- Analytic totals of the document by stored CST, CFOP and rate; the sums are truncated after
-- summing, the operation value and the base reduction rounded. An amount without value is 0,00:
-- the official layout takes none of them empty.
select 'C190' reg,
       trim(to_char(g.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(g.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(g.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(round(g.vl_opr, 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(g.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(g.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(g.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(g.vl_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(round(coalesce(g.vl_red_bc, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(coalesce(g.vl_ipi, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       ' ' cod_obs,
       -- not written: the group, for the C191 line under it
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms
  from (select v.cst_icms, v.cfop, v.aliquota_icms,
               sum(coalesce(v.valor_contabil, 0)) vl_opr,
               sum(coalesce(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(coalesce(v.valor_icms, 0)) vl_icms,
               sum(coalesce(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(case when coalesce(v.base_calculo_icms_st, 0) <> 0 then v.valor_icms_st end) vl_icms_st,
               sum(v.valor_reducao_base_calculo) vl_red_bc,
               sum(case when coalesce(v.aliquota_ipi, 0) <> 0 then v.vlr_ipi_item end) vl_ipi
          from (select e.cst_icms, e.cfop, e.aliquota_icms, e.valor_contabil, e.base_calculo_icms, e.valor_icms,
                       e.base_calculo_icms_st, e.valor_icms_st, e.valor_reducao_base_calculo, e.aliquota_ipi,
                       e.vlr_ipi_item
                  from tresk_fis.v_nota_entrada_icms e
                 where e.id_nota_fiscal = :ID_NOTA_FISCAL
                   and e.cod_sit not in ('02', '03', '04', '05')
                union all
                select s.cst_icms, s.cfop, s.aliquota_icms, s.valor_contabil, s.base_calculo_icms, s.valor_icms,
                       s.base_calculo_icms_st, s.valor_icms_st, s.valor_reducao_base_calculo, s.aliquota_ipi,
                       s.vlr_ipi_item
                  from tresk_fis.v_nota_saida_icms s
                 where s.id_nota_fiscal = :ID_NOTA_FISCAL
                   and s.cod_sit not in ('02', '03', '04', '05')) v
         group by v.cst_icms, v.cfop, v.aliquota_icms) g
 order by g.cst_icms, g.cfop, g.aliquota_icms
