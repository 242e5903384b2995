              when d.selecao = 1 then coalesce(nullif(translate(coalesce(pf.inscricao, pd.inscricao), '.-', ''), ''), ' ')
              else coalesce(nullif(coalesce(pf.inscricao, pi.inscricao), ''), ' ') end ie,
