-- C190's exit groups, single-phase rows apart.
        -- single-phase rows and the others of one CST, CFOP and rate give separate lines
        select s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica,
               sum(s.valor_contabil),
--#include ValoresSaidasC190
               sum(s.valor_reducao_base_calculo),
               sum(case when coalesce(s.aliquota_ipi, 0) <> 0 then s.vlr_ipi_item end)
          from (select v.*, case when coalesce(v.tributacao_monofasica, 0) <> 0 then 1 else 0 end monofasica
                  from pg_temp.efd_nota_saida v
                 where v.id_nota_fiscal = :ID_NOTA_FISCAL
                   and v.cod_sit not in ('02', '03', '04', '05')) s
         group by s.cst_icms, s.cfop, s.aliquota_icms, s.monofasica) g
