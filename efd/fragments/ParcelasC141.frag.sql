-- The instalments of one title of a model 01 document, numbered by due date.
select 'C141' reg, cast(x.num_parc as text) num_parc, to_char(x.vencimento, 'ddmmyyyy') dt_vcto,
       replace(to_char(trunc(x.valor, 2), 'FM9999999999999990.00'), '.', ',') vl_parc,
       x.chave_titulo
  from (
        select row_number() over (order by t.data_vencimento, t.sequencial_titulo_receber) num_parc,
               t.data_vencimento vencimento, t.valor, t.sequencial_titulo_receber chave_titulo
          from (select distinct s.sequencial_nota from tresk_fis.v_nota_saida_icms s
                 where s.id_nota_fiscal = :ID_NOTA_FISCAL and trim(s.modelo) = '01') s
          join tresk_fin.relacionamento_titulo_receber rt on rt.sequencial_nota_saida = s.sequencial_nota
          join tresk_fin.titulo_receber t on t.sequencial_titulo_receber = rt.sequencial_titulo_receber
        union all
        select row_number() over (order by t.data_vencimento, t.sequencial_titulo_pagar),
               t.data_vencimento, t.valor, t.sequencial_titulo_pagar
          from (select distinct e.sequencial_nota from tresk_fis.v_nota_entrada_icms e
                 where e.id_nota_fiscal = :ID_NOTA_FISCAL and trim(e.modelo) = '01') e
          join tresk_mat.vencimentos_nota v on v.sequencial_nota_entrada = e.sequencial_nota
          join tresk_fin.titulo_pagar t on t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
       ) x
 where x.chave_titulo = :CHAVE_TITULO
