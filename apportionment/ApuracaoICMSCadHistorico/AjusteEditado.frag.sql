   SET ID_HISTORICO_ICMS = :Código,
       OBSERVACAO = :Observação,
       VALOR = :Valor,
       CODIGO_AJUSTE = :CODIGO_AJUSTE
