-- DIPAM-B: one line per code and municipality of São Paulo.
select '30' cr,
       n.cod_dip,
       tresk_fis.gia_numero(n.municipio, 5) municipio,
       tresk_fis.gia_valor(sum(n.valor_total)) valor,
       '#FIM#' fim,
       n.nome_municipio,
       n.municipio codigo_gia
  from notas n
 where n.uf = 'SP'
