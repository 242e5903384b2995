       -- one line per range, with its lowest number
       f.cod_disp,
       '55' cod_mod,
       f.serie ser,
       ' ' sub,
       min(f.numero) num_doc_ini,
       f.num_doc_fim,
       f.num_aut
  from faixas f
 group by f.cod_disp, f.serie, f.num_doc_fim, f.num_aut
 order by f.serie collate "C", min(f.numero), f.cod_disp
