         v.aliquota_icms, v.registro_efd, v.cod_sit, v.geraregistroitem, v.situacao_nfe,
         v.sequencial_nota_saida
