-- The book observations of the document's entry and exit rows (exits of model 65 aside), not
-- cancelled, one per observation.
--#include ColunasC195
            when o.descricao like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar
  from (
        select e.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
          from pg_temp.efd_nota_entrada e
          join tresk_fis.observacao_livro ob on ob.id_nota_fiscal = e.id_nota_fiscal
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
--#include ObservacoesEntradaC195
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
--#include ObservacoesSaidaC195
 order by 7, 6
