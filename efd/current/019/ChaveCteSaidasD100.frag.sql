-- A cancelled or denied issued document keeps its key only as a CT-e (models 57 and 67).
         case when v.situacao_nfe in ('C', 'G') and v.modelo not in ('57', '67') then null
