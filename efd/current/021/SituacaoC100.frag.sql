-- A credit note that reduces values or quantities (purpose 5) is situation 09, or 10 when
-- booked late; the other situations stay.
       pkg_apuracao_icms.situacao_c100(
         t.cod_sit,
         exists (select 1 from pg_temp.efd_nota_entrada v
                  where t.o_direcao = 0 and v.id_nota_fiscal = t.id_nota_fiscal and v.finalidade_emissao = 5
                 union all
                 select 1 from pg_temp.efd_nota_saida v
                  where t.o_direcao = 1 and v.id_nota_fiscal = t.id_nota_fiscal and v.finalidade_emissao = 5),
         '021') cod_sit,
