-- Whether the period of the lines is closed, as stored, with its row locked until the save that
-- depends on it ends.
SELECT COUNT(*) AS TOTAL
  FROM (SELECT USUARIO_FECHAMENTO, DATA_FECHAMENTO
          FROM TRESK_FIS.APURACAO_ICMS
         WHERE ID_APURACAO_ICMS = :ID_APURACAO_ICMS
           AND CODIGO_EMPRESA = :CODIGO_EMPRESA
           FOR UPDATE) P
 WHERE P.USUARIO_FECHAMENTO IS NOT NULL
   AND P.DATA_FECHAMENTO IS NOT NULL
