-- The sale items of one consumer invoice, numbered; the item code is the one record 0200 lists.
select /*PRG# 8819*/ 'C370' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       case when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                 then case when i.codigo_produto like 'M%' then i.codigo_produto
                           else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
            when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then i.codigo_produto
            else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(round(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto and coalesce(p.principal, 1) = 1
  left join tresk_mat.material mp on mp.codigo_material = p.codigo_material
  left join tresk_mat.material mi on mi.codigo_material = i.codigo_material
 where n.id_nota_fiscal = :id_nota_fiscal and n.situacao <> 'C'
   and c.efd_registroc370 = 1 and c.livro_fiscal = 1
   and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
