         -- Layout 016: line breaks become blanks, trimmed after the cut
         trim(substr(replace(replace(o.descricao, chr(13), ' '), chr(10), ' '), 1, 247)) txt_compl
