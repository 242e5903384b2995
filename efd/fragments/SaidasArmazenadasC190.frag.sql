-- C190's exit groups with their amounts as stored, single-phase rows too.
        select s.cst_icms, s.cfop, s.aliquota_icms, 0,
               sum(s.valor_contabil),
               sum(s.base_calculo_icms),
               sum(s.valor_icms),
               sum(s.base_calculo_icms_st),
               sum(case when coalesce(s.base_calculo_icms_st, 0) <> 0 then s.valor_icms_st else 0 end),
               sum(s.valor_reducao_base_calculo),
               sum(case when coalesce(s.aliquota_ipi, 0) <> 0 then s.vlr_ipi_item end)
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
         group by s.cst_icms, s.cfop, s.aliquota_icms) g
