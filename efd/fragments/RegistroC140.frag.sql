-- Record C140: the titles of a model 01 document, the receivables of an exit, the payables of an
-- entry (those paid in advance at the value of the due date).
select 'C140' reg, x.ind_emit, x.ind_tit, x.desc_tit, x.num_tit, '1' qtd_parc,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       x.chave, x.tipo
  from (
        -- exits: the receivable titles of the exit note
        select distinct cast(s.emitente as text) ind_emit,
--#include ReceberC140
--#include NotasSaidaBlocoC
--#include JuncoesReceberC140
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(s.modelo) = '01'
        union all
        -- entries: the payable titles of the note's due dates, without an advance
        select distinct cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), t.valor,
               t.sequencial_titulo_pagar, 'P'
--#include NotasEntradaBlocoC
--#include JuncoesPagarC140
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(e.modelo) = '01'
           and not exists (select 1 from tresk_fin.adiantamento_fornecedor a
                            where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        union all
        -- entries: titles paid in advance, at the value of the due date
        select distinct cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), v.valor,
               t.sequencial_titulo_pagar, 'P'
--#include NotasEntradaBlocoC
--#include JuncoesPagarC140
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(e.modelo) = '01'
           and exists (select 1 from tresk_fin.adiantamento_fornecedor a
                        where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
       ) x
 order by x.chave
