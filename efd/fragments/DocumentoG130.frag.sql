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
  from tresk_fis.bem b
  join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
  join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
 where b.id_bem = :ID_BEM
   and cast(:TIPO_MOV as text) in ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
