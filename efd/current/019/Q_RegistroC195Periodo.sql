-- C195 of every document of the period's C100 list (pg_temp.efd_c100, made by the run from
-- Q_RegistroC100), in document order (efd_ordem, the last column), each document's rows as
-- Q_RegistroC195 gives them for it alone.
--#include ColunasC195
            when o.descricao like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar,
       o.id_observacao_fiscal_ajuste,
       d.efd_ordem
  from (
        -- the book observations of the entry or exit, but those of its CAT 66 and energy
        -- adjustments; the observations of the list's documents first, each then tested
        -- against its own document (by id), the views are not read whole (offset 0 keeps
        -- that order and the tests per row)
        select ob.id_nota_fiscal, ob.id_observacao_livro, ob.descricao, 0 id_observacao_fiscal_ajuste
          from (select o.id_nota_fiscal, o.id_observacao_livro, o.descricao
                  from tresk_fis.observacao_livro o
                 where o.id_nota_fiscal in (select x.id_nota_fiscal from pg_temp.efd_c100 x)
                   and nullif(o.descricao, '') is not null
                offset 0) ob
         where (exists (select 1 from pg_temp.efd_nota_entrada e
                         where e.id_nota_fiscal = ob.id_nota_fiscal
                           and e.cod_sit not in ('02', '03', '04', '05')
                        offset 0)
                or exists (select 1 from pg_temp.efd_nota_saida s
                            where s.id_nota_fiscal = ob.id_nota_fiscal
                              and s.cod_sit not in ('02', '03', '04', '05')
                              and trim(s.modelo) <> '65'
                           offset 0))
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.id_nota_fiscal = ob.id_nota_fiscal
                              and a.id_observacao_livro = ob.id_observacao_livro
                              and a.tipo_ajuste in ('PC', 'EE'))
--#include ObservacoesCat66C195
         where a.id_nota_fiscal in (select x.id_nota_fiscal from pg_temp.efd_c100 x)
           and a.tipo_ajuste = 'PC'
           and nullif(ob.descricao, '') is not null
         group by a.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
--#include ObservacoesDeEnergiaC195
         where a.id_nota_fiscal in (select x.id_nota_fiscal from pg_temp.efd_c100 x)
           and a.tipo_ajuste = 'EE'
           and nullif(ob.descricao, '') is not null
         group by a.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
       ) o
  join pg_temp.efd_c100 d on d.id_nota_fiscal = o.id_nota_fiscal
 order by d.efd_ordem, 7, 6
