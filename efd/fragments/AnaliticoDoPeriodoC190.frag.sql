-- C190 of every document of the period's C100 list in document order (efd_ordem, the last
-- column): each document's rows as the stored-CST analytic lines give them for it alone.
select 'C190' reg,
--#include ColunasAnaliticoC190
       -- not written: the group (for a C191 line under it) and its document's place in the list
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms,
       g.efd_ordem
  from (select v.efd_ordem, v.cst_icms, v.cfop, v.aliquota_icms,
--#include SomasAnaliticoC190
          from (select d.efd_ordem,
--#include ValoresEntradasAnaliticoC190
                  from tresk_fis.v_nota_entrada_icms e
                  join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
                 where e.cod_sit not in ('02', '03', '04', '05')
                union all
                select d.efd_ordem,
--#include ValoresSaidasAnaliticoC190
                  from tresk_fis.v_nota_saida_icms s
                  join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
                 where s.cod_sit not in ('02', '03', '04', '05')) v
         group by v.efd_ordem, v.cst_icms, v.cfop, v.aliquota_icms) g
 order by g.efd_ordem, g.cst_icms, g.cfop, g.aliquota_icms
