-- Carriage returns as blanks, cut to 247 characters, then line feeds as blanks.
       substr(replace(substr(replace(t.descricao, chr(13), ' '), 1, 247), chr(10), ' '), 1, 247) txt_compl,
