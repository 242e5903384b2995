-- Line feeds as blanks, cut to 247 characters without trimming.
       substr(replace(t.descricao, chr(10), ' '), 1, 247) txt_compl,
       t.id_nota_fiscal,
