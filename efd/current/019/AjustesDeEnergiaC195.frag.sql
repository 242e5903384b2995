--#include ObservacoesDeEnergiaC195
         where a.id_nota_fiscal = :ID_NOTA_FISCAL
           and a.tipo_ajuste = 'EE'
           and nullif(ob.descricao, '') is not null
         group by a.id_nota_fiscal, ob.id_observacao_livro, ob.descricao
