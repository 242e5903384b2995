-- The counters and totals of one printer's Z reduction
       substr(cast(z.contador_reinicio as text), 1, 3) cro,
       substr(cast(z.contador_reducao_z as text), 1, 6) crz,
       substr(cast(z.numero_coo as text), 1, 6) num_coo_fin,
       replace(to_char(trunc(z.valor_grande_total, 2), 'FM9999999999999990.00'), '.', ',') gt_fin,
       replace(to_char(trunc(z.valor_venda_bruta, 2), 'FM9999999999999990.00'), '.', ',') vl_brt,
       z.id_reducao_z
  from tresk_fis.reducao_z z
 where z.sequencial_pdv = :sequencial_pdv
