select 'C110' reg,
       lpad(right(cast(x.id_nota_fiscal as text), 6), 6, '0') cod_inf,
       substr(replace(replace(x.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       x.id_nota_fiscal
--#include ObservacaoDaNotaC110
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
--#include NotasComObservacaoC110
        union
        select s.id_nota_fiscal, trim(s.observacoes)
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
           and trim(s.modelo) <> '65'
           and nullif(trim(s.observacoes), '') is not null) x
 order by x.observacoes collate "C"
