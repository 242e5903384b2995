-- The items of an exit utility bill, numbered; the item code is the one record 0200 lists.
select /*PRG# 8819*/ 'C510' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       case when coalesce(mp.tipo_material, mi.tipo_material) in ('M', 'S')
                 then case when i.codigo_produto like 'M%' then i.codigo_produto
                           else 'M' || coalesce(mp.codigo_material, mi.codigo_material) end
            when coalesce(mp.tipo_material, mi.tipo_material) = 'P' then p.codigo_produto
            else coalesce(p.codigo_produto, i.codigo_produto || '-' || i.id_item_nota) end cod_item,
       coalesce(clp.codigo, cli.codigo) cod_class,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(round(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.codigo_natureza_operacao), '0000')) cfop,
       replace(to_char(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_rec,
       cast(n.id_entidade_dest as text) cod_part,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins
--#include ItensDaSaida
  left join tresk_fis.classificacao_item_nfe clp on clp.id_classificacao_item_nfe = mp.id_classificacao_item_nfe
  left join tresk_fis.classificacao_item_nfe cli on cli.id_classificacao_item_nfe = mi.id_classificacao_item_nfe
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc510 = 1 and c.livro_fiscal = 1
