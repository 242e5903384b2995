-- C100 of layouts 003 and 004: the number and access key, the dates and the amounts to the other expenses.
       substr(cast(d.numero_documento as text), 1, 9) num_doc,
       case when d.emitente = 0 and d.cod_mod = '55' then d.chave_acesso end chv_nfe,
       to_char(d.data_emissao, 'DDMMYYYY') dt_doc,
       to_char(d.data_livro, 'DDMMYYYY') dt_e_s,
       replace(to_char(trunc(d.valor_total, 2), 'FM9999999999999990.00'), '.', ',') vl_doc,
       case d.forma_pagamento when 0 then '0' when 1 then '1' when 2 then '9' end ind_pgto,
       replace(to_char(trunc(d.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       '0' vl_abat_nt,
       replace(to_char(trunc(
         case when d.emitente = 0 and d.cod_mod = '55' then 0
              when d.saida = 0 and d.origem in ('FE', 'ES')
                   and (select sum(i.total_item) from tresk_nfe.item_nota i where i.id_nota_fiscal = d.id_nota_fiscal)
                       is distinct from d.valor_total then d.total_produtos
              else d.valor_total end, 2), 'FM9999999999999990.00'), '.', ',') vl_merc,
       case d.modalidade_frete when 0 then '1' when 2 then '2' else '9' end ind_frt,
       replace(to_char(trunc(d.valor_frete, 2), 'FM9999999999999990.00'), '.', ',') vl_frt,
       '0' vl_seg,
       replace(to_char(trunc(d.despesas_acessorias, 2), 'FM9999999999999990.00'), '.', ',') vl_out_da,
