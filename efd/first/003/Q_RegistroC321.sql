select /*PRG# 8424*/ 'C321' reg,
       coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || min(i.id_item_nota)) cod_item,
       replace(to_char(trunc(sum(i.quantidade), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(case when cast(:cod_ver as text) = '002' then trunc(sum(i.total_item), 2)
                            else sum(round(i.total_item, 2)) end, 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(sum(coalesce(i.valor_desconto, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_pis, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(sum(coalesce(i.valor_cofins, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
--#include ItensDoResumoC321
   and replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') = :aliq_icms
 group by p.codigo_produto, i.codigo_produto, trim(i.unidade_medida)
