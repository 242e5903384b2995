update tresk_mat.item_nota_servico
   set cod_ajuste_credito_presumido = :cod_ajuste_credito_presumido,
       id_historico_cred_presumido = :id_historico_cred_presumido,
       cod_ajuste_presumido_apuracao = :cod_ajuste_presumido_apuracao
 where id_item_nota = :id_item_nota
