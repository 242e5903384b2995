-- C190 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as the layout's Q_RegistroC190 gives them
-- for it alone (its exits' amounts as stored, SaidasArmazenadasC190).
--#include ColunasAnaliticasC190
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
