         v.ncm, v.aliquota_icms, v.registro_efd, v.cod_sit, v.geraregistroitem, v.situacao_nfe, v.origem,
         v.codigo_gia, v.categoria, v.id_entidade, v.codigo_municipio, v.uf_empresa
