       coalesce(tresk.retira_espacos(g.unidade), ' ') unid_inv,
