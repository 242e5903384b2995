-- The items of the exit documents given in their order (ordem, after the written columns); the
-- freight of an item counts in its value.
select '5440' "REG",
       lpad(cast(v.cfop as text), 4, '0') "CFOP",
       regexp_replace(v.codigo_produto, '^M', '99') "COD_MERC",
       tresk_fis.pgvat_quantidade(v.quantidade) "QTDE_SAI",
       tresk_fis.pgvat_valor(v.total_item + coalesce(v.valor_frete, 0)) "VL_SAI",
       tresk_fis.pgvat_valor(v.base_calculo_icms) "VL_BC_ICMS",
       tresk_fis.pgvat_valor(v.aliquota_icms) "ALIQ_ICMS",
       tresk_fis.pgvat_valor(v.valor_icms) "VL_ICMS",
       d.ordem
  from unnest(cast(:documentos as numeric[])) with ordinality d(id_nota_fiscal, ordem)
  join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = d.id_nota_fiscal
 where v.cod_sit not in ('02', '03', '04', '05')
 order by d.ordem, v.numero_item, v.id_item_nota
