-- C197 of exits: their FUNDERSUL from March 2019.
union
select 'C197', 'MS70000002', ' ', coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)),
       '0,00', '0,00',
       replace(to_char(trunc(coalesce(s.valor_fundersul, 0), 2), 'FM9999999999999990.00'), '.', ','),
       '0,00'
  from tresk_fis.v_nota_saida_icms s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.categoria
 where s.id_nota_fiscal = :ID_NOTA_FISCAL
   and s.valor_fundersul > 0
   and s.data_emissao >= date '2019-03-01'
