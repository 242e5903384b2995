       case when nullif(trim(tresk.tira_acento(d.informacoes_adicionais_fisco)), '') is not null
            then to_char(mod(d.id_nota_fiscal, 1000000), 'FM000000') end cod_inf,
