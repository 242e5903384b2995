SELECT *
  FROM (SELECT A.ID_HISTORICO_ICMS AS "Código",
--#include ColunasAjuste
               A.ID_APURACAO_ICMS_ITEM,
               A.ID_APURACAO_ICMS,
               A.CODIGO_AJUSTE,
               COALESCE(A.AUTOMATICO, 0) AS AUTOMATICO,
               A.ORIGEM,
               A.ID_APURACAO_ICMS_ITEM_PARCIAL,
               B.EFD_GIA,
               B.DIEF,
--#include BeneficioDoAjuste
          FROM TRESK_FIS.APURACAO_ICMS_ITEM A
          JOIN TRESK_FIS.HISTORICO_ICMS B ON B.ID_HISTORICO_ICMS = A.ID_HISTORICO_ICMS
          JOIN TRESK_FIS.APURACAO_ICMS C ON C.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
         WHERE COALESCE(B.EXTRA_APURACAO, 0) = :EXTRA_APURACAO
           AND B.TIPO = :TIPO
           AND B.ESTORNO = :ESTORNO
           AND COALESCE(A.ORIGEM, 'M') NOT IN ('F', 'U')
           AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND A.ID_APURACAO_ICMS = :ID_APURACAO
        -- the rate difference the period's entries declare in their own C197/D197 as a special
        -- debit: paid outside the apportionment straight from the document, no line of its own
        UNION ALL
        SELECT CAST(NULL AS NUMERIC),
               'Diferencial de alíquota declarado no ajuste do documento fiscal (C197/D197)',
               'NF ' || D.DOCUMENTO,
               D.VALOR,
               CAST(NULL AS NUMERIC),
               C.ID_APURACAO_ICMS,
               D.CODIGO_AJUSTE,
               1,
               CAST(NULL AS VARCHAR),
               CAST(NULL AS NUMERIC),
               1,
               0,
               TRESK_FIS.IND_BENEFICIO_AJUSTE(D.CODIGO_AJUSTE)
          FROM TRESK_FIS.APURACAO_ICMS C
         CROSS JOIN LATERAL PKG_APURACAO_ICMS.DIFAL_EXTRA_APURACAO(C.ID_APURACAO_ICMS) D
         WHERE :EXTRA_APURACAO = 1
           AND :TIPO = 'D'
           AND :ESTORNO = 0
           AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND C.ID_APURACAO_ICMS = :ID_APURACAO) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY ID_APURACAO_ICMS_ITEM
