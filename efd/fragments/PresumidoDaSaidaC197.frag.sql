-- An exit item whose presumed credit C197 writes (from March 2019, when the period a books it in
-- E110, writes C197 and keeps it out of E111) under a code that E110 counts among the documents'
-- credits (3rd character 0 to 2, 4th 0 or 3 to 8).
           and coalesce(a.gera_registro_c197, 0) = 1
           and coalesce(a.saida_credito_registro_e110, 0) = 1
           and coalesce(a.saida_registro_e111, 0) = 0
           and s.aliquota_credito_presumido > 0
           and s.valor_credito_presumido > 0
           and s.data_emissao >= date '2019-03-01'
           and substr(btrim(s.cod_ajuste_credito_presumido), 3, 1) in ('0', '1', '2')
           and substr(btrim(s.cod_ajuste_credito_presumido), 4, 1) in ('0', '3', '4', '5', '6', '7', '8')
