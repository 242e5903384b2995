-- C195: the observations of the document whose entry or exit rows are not cancelled.
  from tresk_fis.observacao_livro o
 where o.id_nota_fiscal = :ID_NOTA_FISCAL
   and nullif(o.descricao, '') is not null
   and (exists (select 1 from tresk_fis.v_nota_entrada_icms e
                 where e.id_nota_fiscal = o.id_nota_fiscal
                   and e.cod_sit not in ('02', '03', '04', '05'))
        or exists (select 1 from tresk_fis.v_nota_saida_icms s
                    where s.id_nota_fiscal = o.id_nota_fiscal
