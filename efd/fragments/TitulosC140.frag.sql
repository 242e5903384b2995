-- The titles of a model 01 document: the receivables of an exit, the payables of an entry.
select 'C140' reg, x.ind_emit, x.ind_tit, x.desc_tit, x.num_tit, '1' qtd_parc,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_tit,
       x.chave, x.tipo
  from (
        -- exits: the receivable titles of the exit note
        select distinct cast(s.emitente as text) ind_emit,
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end ind_tit,
               coalesce(es.descricao, ' ') desc_tit, coalesce(t.numero_titulo, ' ') num_tit, t.valor,
               t.sequencial_titulo_receber chave, 'R' tipo
          from tresk_fis.v_nota_saida_icms s
          join tresk_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = s.sequencial_nota
          join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = rt.sequencial_titulo_receber
          left join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(s.modelo) = '01'
        union all
        -- entries: the payable titles of the note's due dates
        select distinct cast(e.emitente as text),
               case es.codigo_especie when 'DUP' then '00' when 'CHQ' then '01' else '99' end,
               coalesce(es.descricao, ' '), coalesce(t.numero_titulo, ' '), t.valor,
               t.sequencial_titulo_pagar, 'P'
          from tresk_fis.v_nota_entrada_icms e
          join tresk_mat.vencimentos_nota v on v.sequencial_nota_entrada = e.sequencial_nota
          join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
          left join tresk_fin.especie_titulo es on es.sequencial_especie_titulo = t.sequencial_especie_titulo
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(e.modelo) = '01'
       ) x
 order by x.chave
