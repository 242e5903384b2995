  -- the entry document of the asset, for the movement types that have one
  from tresk_fis.bem b
  join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
  join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
 where b.id_bem = :ID_BEM
   and cast(:TIPO_MOV as text) in ('SI', 'IM', 'IA', 'MC', 'AT', 'PE', 'OT')
   and v.registro_efd in ('C100', 'C400', 'C500', 'D100', 'D500')
