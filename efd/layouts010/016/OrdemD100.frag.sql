-- All in the text order of their numbers.
 order by substr(d.numero, 1, 9) collate "C", d.id_nota_fiscal
