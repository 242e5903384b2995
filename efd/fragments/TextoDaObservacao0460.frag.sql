         -- carriage returns become blanks, trimmed before the cut
         substr(trim(replace(o.descricao, chr(13), ' ')), 1, 247) txt_compl
