update tresk_mat.item_entrada
   set cod_ajuste_icms_desonerado = :cod_ajuste_icms_desonerado
 where id_item_nota = :id_item_nota
