update tresk_fis.apuracao_ipi
   set ano = :ANO, mes = :MES, data_inicial = :DATA_INICIAL, data_final = :DATA_FINAL,
       tipo_escrituracao = :TIPO_ESCRITURACAO, atividade_preponderante = :ATIVIDADE_PREPONDERANTE,
       valor_saida = :VALOR_SAIDA, valor_entrada = :VALOR_ENTRADA, total_debito = :TOTAL_DEBITO,
       total_credito = :TOTAL_CREDITO, estorno_credito = :ESTORNO_CREDITO, estorno_debito = :ESTORNO_DEBITO,
       saldo_credor_periodo_anterior = :SALDO_CREDOR_PERIODO_ANTERIOR, saldo_devedor = :SALDO_DEVEDOR,
       deducao = :DEDUCAO, imposto_recolher = :IMPOSTO_RECOLHER, saldo_credor_transportar = :SALDO_CREDOR_TRANSPORTAR,
       nome_contador = :NOME_CONTADOR, cpf_contador = :CPF_CONTADOR, crc_contador = :CRC_CONTADOR,
       id_entidade_escritorio = :ID_ENTIDADE_ESCRITORIO,
       usuario_apuracao = :USUARIO_APURACAO, data_apuracao = :DATA_APURACAO,
       usuario_fechamento = :USUARIO_FECHAMENTO, data_fechamento = :DATA_FECHAMENTO
 where id_apuracao_ipi = :ID_APURACAO_IPI
   and codigo_empresa = :CODIGO_EMPRESA
