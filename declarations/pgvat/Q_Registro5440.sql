-- The items of the exit documents of record 5400, in that record's order of their documents
-- (ID_NOTA_FISCAL, after the written columns, names each item's document); the freight of an
-- item counts in its value.
--#include GrupoDaEmpresa
select '5440' "REG",
       lpad(cast(v.cfop as text), 4, '0') "CFOP",
       regexp_replace(v.codigo_produto, '^M', '99') "COD_MERC",
       tresk_fis.pgvat_quantidade(v.quantidade) "QTDE_SAI",
       tresk_fis.pgvat_valor(v.total_item + coalesce(v.valor_frete, 0)) "VL_SAI",
       tresk_fis.pgvat_valor(v.base_calculo_icms) "VL_BC_ICMS",
       tresk_fis.pgvat_valor(v.aliquota_icms) "ALIQ_ICMS",
       tresk_fis.pgvat_valor(v.valor_icms) "VL_ICMS",
       v.id_nota_fiscal "ID_NOTA_FISCAL"
  from tresk_fis.v_nota_saida_icms v
--#include DocumentoDaEfd
     and v.data_emissao between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
 order by v.data_emissao, v.id_nota_fiscal, v.numero_item, v.id_item_nota
