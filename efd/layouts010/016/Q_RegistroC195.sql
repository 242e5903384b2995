-- Tax-book observations of the document (not cancelled, not an NFC-e), the rate differential's
-- first, then the FUNDERSUL one, then the others: C197 stands under the first of them. The
-- line ends at "#FIM#"; the note, the observation and its class follow unwritten.
select * from (
--#include ColunasC195
            when trim(o.descricao) like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar
--#include NotasDaObservacaoC195
                      and s.cod_sit not in ('02', '03', '04', '05')
                      and coalesce(trim(s.modelo), '') <> '65'))
) c
 order by c.desc_complementar collate "C", c.id_observacao_livro
