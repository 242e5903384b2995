-- The columns of C195 up to its observation, and the line end (#FIM#) before the unwritten ones.
select 'C195' reg,
       lpad(right(cast(o.id_observacao_livro as text), 6), 6, '0') cod_inf,
       substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
       '#FIM#' fim,
       o.id_nota_fiscal,
       o.id_observacao_livro,
       case when trim(o.descricao) = 'Recolhimento da contribuição destinada ao FUNDERSUL' then 'MS70000002'
