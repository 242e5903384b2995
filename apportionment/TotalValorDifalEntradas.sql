-- The DIFAL of the period's entries of the company group: summed per document, each rounded to
-- 2 decimals, then added up (the same on every row of the entry grid).
select sum(d.valor) as total_valor_difal
  from (select round(sum(x.valor_difal), 2) as valor
          from tresk_fis.v_nota_entrada_icms_soma x
         where x.data_saida_entrada between :DataInicial and :DataFinal
           and x.codigo_empresa in (select e2.codigo_empresa
--#include EmpresasDoGrupo
                                     where e1.codigo_empresa = :CodigoEmpresa)
         group by x.id_nota_fiscal) d
