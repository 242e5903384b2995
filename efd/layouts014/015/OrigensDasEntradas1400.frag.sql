     -- purchases from producers only
     and v.origem = 'FE'
