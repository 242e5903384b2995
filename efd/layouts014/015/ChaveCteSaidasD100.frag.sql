-- A cancelled or denied issued document keeps its key only as a CT-e of model 57.
         case when v.situacao_nfe in ('C', 'G') and v.modelo <> '57' then null
