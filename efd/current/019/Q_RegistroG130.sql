-- The entry document of the asset of a G125 line (none for the movement types without one).
select distinct 'G130' reg,
       '1' ind_emit,
       cast(v.id_entidade as text) cod_part,
       v.modelo cod_mod,
       substr(trim(v.serie), 1, 3) ser,
       substr(v.documento, 1, 9) num_doc,
       v.chave_acesso chv_nfe_cte,
       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       ' ' num_da,
       v.sequencial_nota_entrada,
       v.id_nota_fiscal,
       v.id_item_nota
--#include EntradaDoBemG130
 order by v.id_nota_fiscal, v.id_item_nota
