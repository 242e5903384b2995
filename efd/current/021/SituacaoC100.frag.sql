-- A credit note that reduces values or quantities (purpose 5) is situation 09, or 10 when
-- booked late; the other situations stay.
       case when t.cod_sit in ('00', '01')
             and exists (select 1 from pg_temp.efd_nota_entrada v
                          where t.o_direcao = 0 and v.id_nota_fiscal = t.id_nota_fiscal and v.finalidade_emissao = 5
                         union all
                         select 1 from pg_temp.efd_nota_saida v
                          where t.o_direcao = 1 and v.id_nota_fiscal = t.id_nota_fiscal and v.finalidade_emissao = 5)
            then case t.cod_sit when '01' then '10' else '09' end
            else t.cod_sit end cod_sit,
