-- C140 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's rows as Q_RegistroC140 gives them for it alone.
select 'C140' reg, x.ind_emit, x.ind_tit, x.desc_tit, x.num_tit, '1' qtd_parc,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       x.chave, x.tipo, x.efd_ordem
  from (
        -- exits: the receivable titles of the exit note
        select distinct c.efd_ordem, cast(s.emitente as text) ind_emit,
--#include ReceberC140
          from pg_temp.efd_nota_saida s
--#include JuncoesReceberC140
          join pg_temp.efd_c100 c on c.id_nota_fiscal = s.id_nota_fiscal
         where trim(s.modelo) = '01'
        union all
        -- entries: the payable titles of the note's due dates, without an advance
        select distinct c.efd_ordem, cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), t.valor,
               t.sequencial_titulo_pagar, 'P'
          from pg_temp.efd_nota_entrada e
--#include JuncoesPagarC140
          join pg_temp.efd_c100 c on c.id_nota_fiscal = e.id_nota_fiscal
         where trim(e.modelo) = '01'
           and not exists (select 1 from tresk_fin.adiantamento_fornecedor a
                            where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
        union all
        -- entries: titles paid in advance, at the value of the due date
        select distinct c.efd_ordem, cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), v.valor,
               t.sequencial_titulo_pagar, 'P'
          from pg_temp.efd_nota_entrada e
--#include JuncoesPagarC140
          join pg_temp.efd_c100 c on c.id_nota_fiscal = e.id_nota_fiscal
         where trim(e.modelo) = '01'
           and exists (select 1 from tresk_fin.adiantamento_fornecedor a
                        where a.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
       ) x
 order by x.efd_ordem, x.chave
