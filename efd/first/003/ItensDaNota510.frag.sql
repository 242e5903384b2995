-- The items of an exit bill or document, numbered, and where they are read from.
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || i.id_item_nota) cod_item,
       cl.codigo cod_class,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(i.total_item, 2)
                            else round(i.total_item, 2) end, 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
--#include IcmsStDoItem
       '0' ind_rec,
       cast(n.id_entidade_dest as text) cod_part,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  join tresk_mat.material m on m.codigo_material = i.codigo_material
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
  left join tresk_fis.classificacao_item_nfe cl on cl.id_classificacao_item_nfe = m.id_classificacao_item_nfe
