-- The items with a quantity of the entry documents of record 5200, in that record's order of
-- their documents (ID_NOTA_FISCAL, after the written columns, names each item's document).
--#include GrupoDaEmpresa
select '5220' "REG",
       lpad(cast(v.cfop as text), 4, '0') "CFOP",
       case when v.cfop = 1604 then null
            else coalesce(regexp_replace(nullif(v.codigo_produto, ''), '^M', '99'), '99' || v.codigo_material)
       end "COD_MERC",
       case when v.cfop in (1306, 1356, 1604, 2306, 2356, 3356) then null
            else tresk_fis.pgvat_quantidade(v.quantidade) end "QTDE_ENT",
       tresk_fis.pgvat_valor(v.total_item) "VL_ENT",
       tresk_fis.pgvat_valor(v.base_calculo_icms) "VL_BC_ICMS",
       tresk_fis.pgvat_valor(case when v.cfop = 1604 then 0 else v.aliquota_icms end) "ALIQ_ICMS",
       v.id_nota_fiscal "ID_NOTA_FISCAL"
  from tresk_fis.v_nota_entrada_icms v
--#include DocumentoDaEfd
     and v.data_saida_entrada between :data_inicial and :data_final
     and v.cod_sit not in ('02', '03', '04', '05')
     and trunc(v.quantidade, 3) > 0
 order by v.data_saida_entrada, v.id_nota_fiscal, v.numero_item, v.id_item_nota
