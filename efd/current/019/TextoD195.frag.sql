-- The text trimmed, line breaks as blanks, cut to 247 characters.
       substr(trim(replace(replace(t.descricao, chr(13), ' '), chr(10), ' ')), 1, 247) txt_compl,
       t.id_nota_fiscal,
       '#FIM#' fim,
