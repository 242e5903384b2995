-- C190 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as the layout's Q_RegistroC190 gives them
-- for it alone (its exits' amounts as stored, SaidasArmazenadasC190).
-- Amounts without any value are written 0,00 (the official layout takes none of them empty),
-- each as its number's own text at its decimals: the digits to_char writes, for a third of its cost.
select 'C190' reg,
       trim(to_char(g.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(g.cfop), '0000')) cfop,
       replace(cast(trunc(coalesce(g.aliquota_icms, 0), 2) as text), '.', ',') aliq_icms,
       replace(cast(round(coalesce(g.vl_opr, 0), 2) as text), '.', ',') vl_opr,
       replace(cast(trunc(coalesce(g.vl_bc_icms, 0), 2) as text), '.', ',') vl_bc_icms,
       replace(cast(trunc(coalesce(g.vl_icms, 0), 2) as text), '.', ',') vl_icms,
       replace(cast(trunc(coalesce(g.vl_bc_icms_st, 0), 2) as text), '.', ',') vl_bc_icms_st,
       replace(cast(trunc(coalesce(g.vl_icms_st, 0), 2) as text), '.', ',') vl_icms_st,
       replace(cast(round(coalesce(g.vl_red_bc, 0), 2) as text), '.', ',') vl_red_bc,
       replace(cast(trunc(coalesce(g.vl_ipi, 0), 2) as text), '.', ',') vl_ipi,
       ' ' cod_obs,
       -- not written: the group, for its C191 line
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms,
       g.monofasica grupo_monofasica
     , g.efd_ordem
  from (select d.efd_ordem, e.cst_icms, e.cfop, e.aliquota_icms, 0 monofasica,
               sum(coalesce(e.valor_contabil, 0)) vl_opr,
--#include ValoresEntradasC190
               sum(case when coalesce(e.aliquota_ipi, 0) <> 0 then e.vlr_ipi_item end) vl_ipi
          from pg_temp.efd_nota_entrada e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where e.cod_sit not in ('02', '03', '04', '05')
         group by d.efd_ordem, e.cst_icms, e.cfop, e.aliquota_icms
        union all
        select d.efd_ordem, s.cst_icms, s.cfop, s.aliquota_icms, 0,
--#include SomasArmazenadasSaidasC190
          from pg_temp.efd_nota_saida s
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
         where s.cod_sit not in ('02', '03', '04', '05')
         group by d.efd_ordem, s.cst_icms, s.cfop, s.aliquota_icms) g
 order by g.efd_ordem, g.cst_icms, g.cfop, g.aliquota_icms, g.monofasica
