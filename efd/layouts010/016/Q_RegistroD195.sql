-- Tax-book observations of a transport document in use, as one trimmed line of at most 247
-- characters; those left empty are not written.
select 'D195' reg,
       lpad(right(cast(t.id_observacao_livro as text), 6), 6, '0') cod_inf,
       t.texto txt_compl,
       t.id_nota_fiscal
  from (select x.id_nota_fiscal, x.id_observacao_livro,
               trim(substr(replace(replace(x.descricao, chr(13), ' '), chr(10), ' '), 1, 247)) texto
          from (
--#include ObservacoesD195
                ) x) t
 where nullif(t.texto, '') is not null
 group by t.id_nota_fiscal, t.id_observacao_livro, t.texto
 order by t.id_observacao_livro
