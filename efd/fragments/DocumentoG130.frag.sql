-- The entry document of the asset of a G125 line; none for the movement types without one.
select distinct /*PRG# 8819*/ 'G130' reg,
       '1' ind_emit,
       v.id_entidade cod_part,
       v.modelo cod_mod,
       substr(btrim(v.serie), 1, 3) ser,
       substr(v.documento, 1, 9) num_doc,
       v.chave_acesso chv_nfe_cte,
--#include DataDocumentoG130
       v.sequencial_nota sequencial_nota_entrada,
--#include NotaG130
--#include EntradaDoBemG130
