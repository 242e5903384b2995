       coalesce(nullif(trim(tresk.tira_acento(translate(g.descricao, chr(13) || chr(10) || chr(9), ''))), ''), ' ') descr_item,
       coalesce(tresk.retira_espacos(g.codigo_barra), ' ') cod_barra,
