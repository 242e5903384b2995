-- Amounts paid or due outside the apportionment: debit or deduction codes flagged as such
-- (TIPO still has to be the group's).
SELECT H.ID_HISTORICO_ICMS AS ID_HISTORICO,
       H.DESCRICAO AS "Descrição",
       H.CODIGO_SUBITEM AS "Código SubItem",
       H.DESCRICAO_FUNDAMENTACAO_LEGAL AS "Descrição Fundamentação Legal",
       H.EFD_GIA,
       H.DIEF
  FROM TRESK_FIS.HISTORICO_ICMS H
 WHERE H.TIPO = :TIPO
   AND H.TIPO IN ('D', 'E')
   AND COALESCE(H.EXTRA_APURACAO, 0) = 1
   AND H.ESTORNO = :ESTORNO
   AND H.ID_HISTORICO_ICMS = :ID_HISTORICO
   AND H.EFD_GIA = 1
