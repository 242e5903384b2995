select /*PRG# 8424*/ 'C370' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || i.id_item_nota) cod_item,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(i.total_item, 2)
                            else round(i.total_item, 2) end, 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
 where n.id_nota_fiscal = :id_nota_fiscal and n.situacao <> 'C'
   and c.efd_registroc370 = 1 and c.livro_fiscal = 1
   and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
