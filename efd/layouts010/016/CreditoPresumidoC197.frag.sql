-- Layout 016: the presumed credits of entries and exits, when the period asks for them (those of
-- the exits only when it books them in E110 and keeps them out of E111: declared once).
union
select 'C197', substr(coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10),
       'CRÉDITO PRESUMIDO', null,
       replace(to_char(trunc(coalesce(e.base_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(e.aliquota_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(e.valor_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_entrada_icms e
  left join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = e.categoria
 where e.id_nota_fiscal = :ID_NOTA_FISCAL
   and cast(:GERA_CREDITO_PRESUMIDO_C197 as integer) = 1
   and e.cod_sit not in ('02', '03', '04', '05')
   and e.aliquota_credito_presumido > 0
   and e.valor_credito_presumido > 0
   and coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
union
select 'C197', substr(s.cod_ajuste_credito_presumido, 1, 10), 'CRÉDITO PRESUMIDO', null,
       replace(to_char(trunc(coalesce(s.base_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(s.aliquota_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       replace(to_char(trunc(coalesce(s.valor_credito_presumido, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_saida_icms s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.categoria
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and cast(:GERA_PRESUMIDO_SAIDAS_C197 as integer) = 1
   -- booked as other credits (a deduction history's credit stays in E111)
   and coalesce((select h.tipo from tresk_fis.historico_icms h where h.id_historico_icms = s.id_historico_cred_presumido), 'C') = 'C'
   and s.aliquota_credito_presumido > 0
   and s.valor_credito_presumido > 0
   and s.data_emissao >= date '2019-03-01'
