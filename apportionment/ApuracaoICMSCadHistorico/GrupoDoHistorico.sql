-- The group of a history code: its type, reversal flag and extra-apportionment flag.
SELECT H.TIPO, H.ESTORNO, COALESCE(H.EXTRA_APURACAO, 0) AS EXTRA_APURACAO
  FROM TRESK_FIS.HISTORICO_ICMS H
 WHERE H.ID_HISTORICO_ICMS = :ID_HISTORICO
