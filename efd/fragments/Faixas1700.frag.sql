       -- one line per range, with its lowest number
       f.cod_disp,
       '55' cod_mod,
       f.serie ser,
       ' ' sub,
       min(f.numero) num_doc_ini,
       f.num_doc_fim,
       -- the field is numeric: its digits (0 without any); the text as registered goes to the
       -- run's inconsistency report when it held more
       coalesce(nullif(regexp_replace(f.num_aut, '[^0-9]', '', 'g'), ''), '0') num_aut,
       f.num_aut num_aut_cadastro
  from faixas f
 group by f.cod_disp, f.serie, f.num_doc_fim, f.num_aut
 order by f.serie collate "C", min(f.numero), f.cod_disp
