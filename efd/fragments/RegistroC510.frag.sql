-- Items of a utility bill whose record declares them.
with itens as (
  select 1 ramo, v.numero_item, v.codigo_produto, v.codigo_material, v.quantidade, v.unidade_medida, v.total_item,
         v.valor_desconto, v.cst_icms, v.cfop, v.base_calculo_icms, v.aliquota_icms, v.valor_icms,
         v.base_calculo_icms_st, v.aliquota_icms_st, v.valor_icms_st, v.id_entidade, v.valor_pis, v.valor_cofins,
         v.id_item_nota
--#include NotasSaidaC510
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.geraregistroitem = 1
  union
  select 0, v.numero_item, v.codigo_produto, v.codigo_material, v.quantidade, v.unidade_medida, v.total_item,
         v.valor_desconto, v.cst_icms, v.cfop, v.base_calculo_icms, v.aliquota_icms, v.valor_icms,
         v.base_calculo_icms_st, v.aliquota_icms_st, v.valor_icms_st, v.id_entidade, v.valor_pis, v.valor_cofins,
         v.id_item_nota
--#include NotasEntradaC510
   where v.id_nota_fiscal = :ID_NOTA_FISCAL
     and v.geraregistroitem = 1
)
select 'C510' reg,
       cast(row_number() over (partition by i.ramo order by i.numero_item, i.id_item_nota) as text) num_item,
       i.codigo_produto cod_item,
       coalesce(cp.codigo, cm.codigo) cod_class,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(round(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       trim(to_char(i.cst_icms, '000')) cst_icms,
--#include CfopC510
--#include IcmsStDoItem
       '0' ind_rec,
       cast(i.id_entidade as text) cod_part,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       ' ' cod_cta,
       i.id_item_nota
  from itens i
  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
  left join tresk_mat.material pm on pm.codigo_material = p.codigo_material
  left join tresk_fis.classificacao_item_nfe cp on cp.id_classificacao_item_nfe = pm.id_classificacao_item_nfe
  left join tresk_mat.material im on im.codigo_material = i.codigo_material
  left join tresk_fis.classificacao_item_nfe cm on cm.id_classificacao_item_nfe = im.id_classificacao_item_nfe
 order by i.ramo desc, i.numero_item, i.id_item_nota
