update tresk_mat.item_nota_servico
   set cod_ajuste_icms_desonerado = :cod_ajuste_icms_desonerado
 where id_item_nota = :id_item_nota
