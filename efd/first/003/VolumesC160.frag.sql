-- C160 of layouts 003 and 004: the weights and plate state of an exit with a carrier.
       replace(to_char(trunc(n.peso_bruto, 2), 'FM9999999999999990.00'), '.', ',') peso_brt,
       replace(to_char(trunc(n.peso_liquido, 2), 'FM9999999999999990.00'), '.', ',') peso_liq,
       n.uf_placa uf_id
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_fis.empresa e on e.codigo_empresa = n.codigo_empresa
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc160 = 1 and c.livro_fiscal = 1
