-- C110 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC110 gives them for it alone.
select 'C110' reg,
       lpad(right(cast(x.id_nota_fiscal as text), 6), 6, '0') cod_inf,
       substr(replace(replace(x.observacoes, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       x.id_nota_fiscal,
       x.efd_ordem
--#include ObservacaoDaNotaC110
                     , d.efd_ordem
          from pg_temp.efd_nota_entrada e
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where e.cod_sit not in ('02', '03', '04', '05')
--#include NotasComObservacaoC110
        union
        select s.id_nota_fiscal, trim(s.observacoes), d.efd_ordem
          from pg_temp.efd_nota_saida s
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
         where s.cod_sit not in ('02', '03', '04', '05')
           and trim(s.modelo) <> '65'
           and nullif(trim(s.observacoes), '') is not null) x
 order by x.efd_ordem, x.observacoes collate "C"
