       coalesce(substr(tresk.retira_espacos(g.unidade), 1, 6), ' ') unid_inv,
