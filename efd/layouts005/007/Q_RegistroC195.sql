-- Tax-book observations of the document (not cancelled).
select 'C195' reg,
       lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       o.id_nota_fiscal
--#include NotasDaObservacaoC195
                      and s.cod_sit not in ('02', '03', '04', '05')))
 order by o.id_observacao_livro
