-- The sale items of a C300 number range with the C320 line's CST, CFOP and rate, per item
-- code and unit; the item code is the one record 0200 lists.
select /*PRG# 8819*/ 'C321' reg, x.cod_item,
       replace(to_char(trunc(sum(x.quantidade), 3), 'FM9999999999999990.000'), '.', ',') qtd,
       x.unid,
       replace(to_char(sum(round(x.total_item, 2)), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(sum(coalesce(x.valor_desconto, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       replace(to_char(trunc(sum(coalesce(x.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(x.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(x.valor_pis, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(sum(coalesce(x.valor_cofins, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
  from (select i.*, trim(i.unidade_medida) unid,
       case when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                 then case when i.codigo_produto like 'M%' then i.codigo_produto
                           else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
            when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then i.codigo_produto
            else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item
--#include ItensDaSaida
--#include ItensDoResumoC321
           and replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') = :aliq_icms) x
 group by x.cod_item, x.unid
