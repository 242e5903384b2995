-- The poverty fund of the items of one analytic line, placed by the line's CST. A document of
-- the C101 kind (interstate sale to a final consumer) declares its fund there and gets no line.
select 'C191' reg,
--#include FundosC191
       x.id_nota_fiscal
  from (select s.id_nota_fiscal, trim(to_char(s.cst_icms, '000')) cst, sum(s.valor_combate_pobreza) fcp
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cst_icms is not distinct from cast(:CST_ICMS as numeric)
           and s.cfop is not distinct from cast(:CFOP as numeric)
           and s.aliquota_icms is not distinct from cast(:ALIQUOTA_ICMS as numeric)
--#include SemPartilhaSaidaC191
         group by s.id_nota_fiscal, s.cst_icms
        union all
        select e.id_nota_fiscal, trim(to_char(e.cst_icms, '000')), sum(e.valor_combate_pobreza)
          from tresk_fis.v_nota_entrada_icms e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cst_icms is not distinct from cast(:CST_ICMS as numeric)
           and e.cfop is not distinct from cast(:CFOP as numeric)
           and e.aliquota_icms is not distinct from cast(:ALIQUOTA_ICMS as numeric)
--#include SemPartilhaEntradaC191
         group by e.id_nota_fiscal, e.cst_icms) x
 where x.fcp > 0
