       coalesce(tresk.retira_espacos(e.endereco), ' ') "END",
