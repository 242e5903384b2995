-- Analytic totals of the document by stored CST, CFOP and rate; the sums are truncated after
-- summing, the operation value and the base reduction rounded. An amount without value is 0,00:
-- the official layout takes none of them empty.
--#include ColunasC190
       -- not written: the group, for the C191 line under it
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms
  from (select v.cst_icms, v.cfop, v.aliquota_icms,
--#include SomasC190
          from (select e.cst_icms, e.cfop, e.aliquota_icms, e.valor_contabil, e.base_calculo_icms, e.valor_icms,
--#include TributosEntradaC190
                  from tresk_fis.v_nota_entrada_icms e
                 where e.id_nota_fiscal = :ID_NOTA_FISCAL
                   and e.cod_sit not in ('02', '03', '04', '05')
                union all
                select s.cst_icms, s.cfop, s.aliquota_icms, s.valor_contabil, s.base_calculo_icms, s.valor_icms,
--#include TributosSaidaC190
                  from tresk_fis.v_nota_saida_icms s
                 where s.id_nota_fiscal = :ID_NOTA_FISCAL
                   and s.cod_sit not in ('02', '03', '04', '05')) v
         group by v.cst_icms, v.cfop, v.aliquota_icms) g
 order by g.cst_icms, g.cfop, g.aliquota_icms
