update tresk_ven.item_saida_produto
   set cod_ajuste_icms_desonerado = :cod_ajuste_icms_desonerado
 where id_item_nota = :id_item_nota
