-- Complementary information of the document: one line per distinct observation text.
select 'C110' reg,
       lpad(right(cast(x.id_nota_fiscal as text), 6), 6, '0') cod_inf,
       substr(replace(replace(x.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       x.id_nota_fiscal
  from (select e.id_nota_fiscal, trim(e.observacoes) observacoes
          from tresk_fis.v_nota_entrada_icms e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and nullif(trim(e.observacoes), '') is not null
        union all
        select s.id_nota_fiscal, trim(s.observacoes)
          from tresk_fis.v_nota_saida_icms s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
--#include SemNfceC110
           and nullif(trim(s.observacoes), '') is not null) x
 group by x.id_nota_fiscal, x.observacoes
