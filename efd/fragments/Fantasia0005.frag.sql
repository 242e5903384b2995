       -- the trade name and the address cut to 60 characters
       substr(tresk.retira_espacos(e.nome_fantasia), 1, 60) fantasia,
