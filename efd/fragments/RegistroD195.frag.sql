-- Tax-book observations of a transport document in use.
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
--#include TextoDaObservacaoD195
       t.id_nota_fiscal
  from (
--#include ObservacoesD195
        ) t
--#include ObservacaoPreenchidaD195
 group by t.id_nota_fiscal, t.id_observacao_livro, t.descricao
 order by t.id_observacao_livro
