-- C190's exit groups with their amounts as stored, single-phase rows too.
        select s.cst_icms, s.cfop, s.aliquota_icms, 0,
--#include SomasArmazenadasSaidasC190
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
         group by s.cst_icms, s.cfop, s.aliquota_icms) g
