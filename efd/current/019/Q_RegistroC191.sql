-- The poverty fund of the items of one analytic line (CST, CFOP, rate and, for exits, the
-- single-phase split of C190), placed by the line's CST. A document of the C101 kind
-- (interstate sale to a final consumer) declares its fund there and gets no line here.
select 'C191' reg,
--#include FundosC191
  from (select trim(to_char(s.cst_icms, '000')) cst, sum(s.valor_combate_pobreza) fcp
          from pg_temp.efd_nota_saida s
         cross join (select cast(:MONOFASICA as integer) grupo_monofasica) g
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
           and s.valor_combate_pobreza > 0
           and s.cst_icms is not distinct from :CST_ICMS
           and s.cfop is not distinct from :CFOP
           and s.aliquota_icms is not distinct from :ALIQUOTA_ICMS
--#include MonofasicaSaidaC191
--#include SemPartilhaSaidaC191
         group by s.cst_icms
        union all
        select trim(to_char(e.cst_icms, '000')), sum(e.valor_combate_pobreza)
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.valor_combate_pobreza > 0
           and e.cst_icms is not distinct from :CST_ICMS
           and e.cfop is not distinct from :CFOP
           and e.aliquota_icms is not distinct from :ALIQUOTA_ICMS
--#include SemPartilhaEntradaC191
         group by e.cst_icms) x
