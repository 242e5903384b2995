-- C191 of every C190 line of the run's list (pg_temp.efd_c190: the lines of the period's
-- documents, numbered in efd_linha, with the document's efd_ordem and the line's group), in line
-- order, each line's rows as Q_RegistroC191 gives them for it alone.
select 'C191' reg,
--#include FundosC191
     , x.efd_linha, x.efd_ordem
  from (select g.efd_ordem, g.efd_linha, 0 parte, trim(to_char(s.cst_icms, '000')) cst, sum(s.valor_combate_pobreza) fcp
          from pg_temp.efd_nota_saida s
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
          join pg_temp.efd_c190 g on g.efd_ordem = d.efd_ordem
         where s.cod_sit not in ('02', '03', '04', '05')
           and s.valor_combate_pobreza > 0
           and s.cst_icms is not distinct from g.grupo_cst_icms
           and s.cfop is not distinct from g.grupo_cfop
           and s.aliquota_icms is not distinct from g.grupo_aliquota_icms
--#include MonofasicaSaidaC191
--#include SemPartilhaSaidaC191
         group by g.efd_ordem, g.efd_linha, s.cst_icms
        union all
        select g.efd_ordem, g.efd_linha, 1, trim(to_char(e.cst_icms, '000')), sum(e.valor_combate_pobreza)
          from pg_temp.efd_nota_entrada e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
          join pg_temp.efd_c190 g on g.efd_ordem = d.efd_ordem
         where e.cod_sit not in ('02', '03', '04', '05')
           and e.valor_combate_pobreza > 0
           and e.cst_icms is not distinct from g.grupo_cst_icms
           and e.cfop is not distinct from g.grupo_cfop
           and e.aliquota_icms is not distinct from g.grupo_aliquota_icms
--#include SemPartilhaEntradaC191
         group by g.efd_ordem, g.efd_linha, e.cst_icms) x
 order by x.efd_linha, x.parte
