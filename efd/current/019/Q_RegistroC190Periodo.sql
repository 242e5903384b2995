-- C190 of every document of the period's C100 list (pg_temp.efd_c100, made by the run from
-- Q_RegistroC100), in document order (efd_ordem, the last column), each document's rows as
-- Q_RegistroC190 gives them for it alone.
-- Amounts without any value are written 0,00 (the official layout takes none of them empty).
select 'C190' reg,
       tresk.zeros_a_esquerda(g.cst_icms, 3) cst_icms,
       tresk.zeros_a_esquerda(trunc(g.cfop), 4) cfop,
       tresk.decimal_truncado_com_virgula(coalesce(g.aliquota_icms, 0), 2) aliq_icms,
       tresk.decimal_com_virgula(coalesce(g.vl_opr, 0), 2) vl_opr,
       tresk.decimal_truncado_com_virgula(coalesce(g.vl_bc_icms, 0), 2) vl_bc_icms,
       tresk.decimal_truncado_com_virgula(coalesce(g.vl_icms, 0), 2) vl_icms,
       tresk.decimal_truncado_com_virgula(coalesce(g.vl_bc_icms_st, 0), 2) vl_bc_icms_st,
       tresk.decimal_truncado_com_virgula(coalesce(g.vl_icms_st, 0), 2) vl_icms_st,
       tresk.decimal_com_virgula(coalesce(g.vl_red_bc, 0), 2) vl_red_bc,
       tresk.decimal_truncado_com_virgula(coalesce(g.vl_ipi, 0), 2) vl_ipi,
       ' ' cod_obs,
       -- not written: the group, for its C191 line
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms,
       g.monofasica grupo_monofasica,
       g.efd_ordem
  from (select d.efd_ordem, e.cst_icms, e.cfop, e.aliquota_icms, 0 monofasica,
               sum(coalesce(e.valor_contabil, 0)) vl_opr,
--#include ValoresEntradasC190
               sum(case when coalesce(e.aliquota_ipi, 0) <> 0 then e.vlr_ipi_item end) vl_ipi
          from pg_temp.efd_nota_entrada e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where true
           and e.cod_sit not in ('02', '03', '04', '05')
         group by d.efd_ordem, e.cst_icms, e.cfop, e.aliquota_icms
        union all
        -- single-phase rows and the others of one CST, CFOP and rate give separate lines
        select s.efd_ordem, s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica,
               sum(s.valor_contabil),
--#include ValoresSaidasC190
               sum(s.valor_reducao_base_calculo),
               sum(case when coalesce(s.aliquota_ipi, 0) <> 0 then s.vlr_ipi_item end)
          from (select v.*, d.efd_ordem, case when coalesce(v.tributacao_monofasica, 0) <> 0 then 1 else 0 end monofasica
                  from pg_temp.efd_nota_saida v
                  join pg_temp.efd_c100 d on d.id_nota_fiscal = v.id_nota_fiscal
                 where true
                   and v.cod_sit not in ('02', '03', '04', '05')) s
         group by s.efd_ordem, s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica) g
 order by g.efd_ordem, g.cst_icms, g.cfop, g.aliquota_icms, g.monofasica
