--#include ColunasAnaliticasC190
  from (select e.cst_icms, e.cfop, e.aliquota_icms, 0 monofasica,
               sum(coalesce(e.valor_contabil, 0)) vl_opr,
--#include ValoresEntradasC190
               sum(case when coalesce(e.aliquota_ipi, 0) <> 0 then e.vlr_ipi_item end) vl_ipi
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
         group by e.cst_icms, e.cfop, e.aliquota_icms
        union all
--#include SaidasC190
 order by g.cst_icms, g.cfop, g.aliquota_icms, g.monofasica
