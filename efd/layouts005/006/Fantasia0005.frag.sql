       -- layouts 005 and 006: the trade name and the address uncut
       tresk.retira_espacos(e.nome_fantasia) fantasia,
