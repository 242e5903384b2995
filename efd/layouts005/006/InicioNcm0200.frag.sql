       coalesce(substr(lpad(tresk.retira_espacos(replace(
