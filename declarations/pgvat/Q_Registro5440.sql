-- The items of one exit document; the freight of an item counts in its value.
select '5440' "REG",
       lpad(cast(v.cfop as text), 4, '0') "CFOP",
       regexp_replace(v.codigo_produto, '^M', '99') "COD_MERC",
       tresk_fis.pgvat_quantidade(v.quantidade) "QTDE_SAI",
       tresk_fis.pgvat_valor(v.total_item + coalesce(v.valor_frete, 0)) "VL_SAI",
       tresk_fis.pgvat_valor(v.base_calculo_icms) "VL_BC_ICMS",
       tresk_fis.pgvat_valor(v.aliquota_icms) "ALIQ_ICMS",
       tresk_fis.pgvat_valor(v.valor_icms) "VL_ICMS"
  from tresk_fis.v_nota_saida_icms v
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
   and v.cod_sit not in ('02', '03', '04', '05')
 order by v.numero_item, v.id_item_nota
