-- C195 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC195 gives them for it alone.
--#include ColunasC195
            when o.descricao like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar,
       d.efd_ordem
  from (
        select e.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
          from pg_temp.efd_nota_entrada e
          join tresk_fis.observacao_livro ob on ob.id_nota_fiscal = e.id_nota_fiscal
         where e.id_nota_fiscal in (select x.id_nota_fiscal from pg_temp.efd_c100 x)
--#include ObservacoesEntradaC195
         where s.id_nota_fiscal in (select x.id_nota_fiscal from pg_temp.efd_c100 x)
--#include ObservacoesSaidaC195
  join pg_temp.efd_c100 d on d.id_nota_fiscal = o.id_nota_fiscal
 order by d.efd_ordem, 7, 6
