       coalesce(substr(trim(tresk.tira_acento(translate(g.descricao, chr(13) || chr(10) || chr(9), ''))), 1, 250), ' ') descr_item,
       coalesce(substr(tresk.retira_espacos(g.codigo_barra), 1, 250), ' ') cod_barra,
