       case when d.sw_0450 = 1
                 and nullif(trim(substr(tresk.tira_acento(replace(replace(d.inf_complementares, chr(13), ''), chr(10), '')), 1, 247)), '')
                     is not null
            then trim(to_char(case when length(cast(d.id_nota_fiscal as text)) > 6
                                   then cast(substr(cast(d.id_nota_fiscal as text), length(cast(d.id_nota_fiscal as text)) - 6 + 1, 6) as numeric)
                                   else d.id_nota_fiscal end, '000000')) end cod_inf,
