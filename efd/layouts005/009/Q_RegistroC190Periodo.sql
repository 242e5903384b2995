-- C190 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC190 gives them for it alone.
--#include ColunasC190
       -- not written: the group, and its document's place in the list
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms,
       g.efd_ordem
  from (select v.efd_ordem, v.cst_icms, v.cfop, v.aliquota_icms,
--#include SomasC190
          from (select d.efd_ordem, e.cst_icms, e.cfop, e.aliquota_icms, e.valor_contabil, e.base_calculo_icms, e.valor_icms,
--#include TributosEntradaC190
                  from tresk_fis.v_nota_entrada_icms e
                  join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
                 where e.cod_sit not in ('02', '03', '04', '05')
                union all
                select d.efd_ordem, s.cst_icms, s.cfop, s.aliquota_icms, s.valor_contabil, s.base_calculo_icms, s.valor_icms,
--#include TributosSaidaC190
                  from tresk_fis.v_nota_saida_icms s
                  join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
                 where s.cod_sit not in ('02', '03', '04', '05')) v
         group by v.efd_ordem, v.cst_icms, v.cfop, v.aliquota_icms) g
 order by g.efd_ordem, g.cst_icms, g.cfop, g.aliquota_icms
