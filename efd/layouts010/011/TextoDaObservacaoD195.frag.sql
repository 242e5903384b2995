-- A line break inside the text would split the record: it becomes a blank.
       substr(replace(replace(trim(t.descricao), chr(13), ' '), chr(10), ' '), 1, 247) txt_compl,
