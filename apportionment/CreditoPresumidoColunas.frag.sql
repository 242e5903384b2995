       coalesce(v.base_credito_presumido, 0) as base_credito_presumido,
       coalesce(v.aliquota_credito_presumido, 0) as aliquota_credito_presumido,
       coalesce(v.valor_credito_presumido, 0) as valor_credito_presumido,
       v.cod_ajuste_credito_presumido, v.cod_ajuste_presumido_apuracao,
       v.id_historico_cred_presumido::varchar as id_historico_cred_presumido, v.descricao_hist_cred_presumido
