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
--#include ItensDaSaida
 where n.id_nota_fiscal = :id_nota_fiscal and n.situacao <> 'C'
   and c.efd_registroc370 = 1 and c.livro_fiscal = 1
   and cast(i.codigo_natureza_operacao as text) like '5%' and i.total_item > 0
