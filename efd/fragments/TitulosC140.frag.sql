-- The titles of a model 01 document: the receivables of an exit, the payables of an entry.
select 'C140' reg, x.ind_emit, x.ind_tit, x.desc_tit, x.num_tit, '1' qtd_parc,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       x.chave, x.tipo
  from (
        -- exits: the receivable titles of the exit note
        select distinct cast(s.emitente as text) ind_emit,
--#include ReceberC140
          from tresk_fis.v_nota_saida_icms s
--#include JuncoesReceberC140
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(s.modelo) = '01'
        union all
        -- entries: the payable titles of the note's due dates
        select distinct cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), t.valor,
               t.sequencial_titulo_pagar, 'P'
          from tresk_fis.v_nota_entrada_icms e
--#include JuncoesPagarC140
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(e.modelo) = '01'
       ) x
 order by x.chave
