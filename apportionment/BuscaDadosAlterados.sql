select cod_ajuste_credito_presumido, cod_ajuste_presumido_apuracao,
       coalesce(id_historico_cred_presumido, 0) as id_historico_cred_presumido,
       coalesce(aliquota_credito_presumido, 0) as aliquota_credito_presumido,
       coalesce(valor_credito_presumido, 0) as valor_credito_presumido,
       coalesce(base_credito_presumido, 0) as base_credito_presumido,
       cod_ajuste_icms_desonerado
  from tresk_nfe.item_nota
 where id_item_nota = :id_item_nota
