               B.DESCRICAO_FUNDAMENTACAO_LEGAL AS "Fundamentação Legal",
               A.OBSERVACAO AS "Observação",
               A.VALOR AS "Valor",
