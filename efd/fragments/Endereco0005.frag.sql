       coalesce(substr(tresk.retira_espacos(e.endereco), 1, 60), ' ') "END",
