-- C160 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC160 gives them for it alone;
-- the C100/C160 pre-pass lists their participants.
--#include ColunasC160
            else s.id_entidade end codigo_participante,
       d.efd_ordem
  from pg_temp.efd_nota_saida s
  join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
 where true
   and trim(s.modelo) in ('01', '04')
   and s.cod_sit <> '02'
 order by d.efd_ordem, 2
