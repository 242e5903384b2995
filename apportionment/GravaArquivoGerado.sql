-- The generated file of one declaration into the period record; one section on per column.
UPDATE /*PRG# 26216*/ TRESK_FIS.APURACAO_ICMS
   SET
/*EFD(I)*/
       ARQUIVO_EFD_FISCAL = :ARQUIVO
/*EFD(F)*/
/*GIA(I)*/
       ARQUIVO_GIA = :ARQUIVO
/*GIA(F)*/
/*SINTEGRA(I)*/
       ARQUIVO_SINTEGRA = :ARQUIVO
/*SINTEGRA(F)*/
/*PGVAT(I)*/
       ARQUIVO_PGVAT = :ARQUIVO
/*PGVAT(F)*/
/*CONTA(I)*/
     , CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
/*CONTA(F)*/
 WHERE ID_APURACAO_ICMS = :ID_APURACAO_ICMS
