--#include ColunasC195
            when o.descricao like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar,
       o.id_observacao_fiscal_ajuste
  from (
--#include ComentarioAjustesC195
        select e.id_nota_fiscal, ob.id_observacao_livro, ob.descricao, 0 id_observacao_fiscal_ajuste
          from pg_temp.efd_nota_entrada e
          join tresk_fis.observacao_livro ob on ob.id_nota_fiscal = e.id_nota_fiscal
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and nullif(ob.descricao, '') is not null
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.id_nota_fiscal = e.id_nota_fiscal
                              and a.id_observacao_livro = ob.id_observacao_livro
--#include TiposDeAjusteC195
         group by e.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
        union
        -- the same for exits
        select s.id_nota_fiscal, ob.id_observacao_livro, ob.descricao, 0
          from pg_temp.efd_nota_saida s
          join tresk_fis.observacao_livro ob on ob.id_nota_fiscal = s.id_nota_fiscal
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
           and trim(s.modelo) <> '65'
           and nullif(ob.descricao, '') is not null
           and not exists (select 1 from tresk_nfe.nota_fiscal_ajuste a
                            where a.id_nota_fiscal = s.id_nota_fiscal
                              and a.id_observacao_livro = ob.id_observacao_livro
--#include TiposDeAjusteC195
         group by s.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
--#include ObservacoesCat66C195
         where a.id_nota_fiscal = :ID_NOTA_FISCAL
           and a.tipo_ajuste = 'PC'
           and nullif(ob.descricao, '') is not null
         group by a.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
--#include AjustesDeEnergiaC195
       ) o
 order by 7, 6
