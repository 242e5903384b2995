-- Tax-book observations of the document (not cancelled, not an NFC-e), the rate differential's
-- first, then the FUNDERSUL one, then the others: C197 stands under the first of them. The
-- line ends at "#FIM#"; the note, the observation and its class follow unwritten.
select * from (
--#include ColunasC195
            when trim(o.descricao) like '%Dif. Aliquota no vr de%' then 'MS70000001'
            else 'OUTROS' end desc_complementar
  from tresk_fis.observacao_livro o
 where o.id_nota_fiscal = :ID_NOTA_FISCAL
   and nullif(o.descricao, '') is not null
   and (exists (select 1 from tresk_fis.v_nota_entrada_icms e
                 where e.id_nota_fiscal = o.id_nota_fiscal
                   and e.cod_sit not in ('02', '03', '04', '05'))
        or exists (select 1 from tresk_fis.v_nota_saida_icms s
                    where s.id_nota_fiscal = o.id_nota_fiscal
                      and s.cod_sit not in ('02', '03', '04', '05')
                      and coalesce(trim(s.modelo), '') <> '65'))
) c
 order by c.desc_complementar collate "C", c.id_observacao_livro
