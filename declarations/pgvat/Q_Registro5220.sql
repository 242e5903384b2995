-- The items with a quantity of the entry documents given in their order (ordem, after the written
-- columns).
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
       d.ordem
  from unnest(cast(:documentos as numeric[])) with ordinality d(id_nota_fiscal, ordem)
  join tresk_fis.v_nota_entrada_icms v on v.id_nota_fiscal = d.id_nota_fiscal
 where v.cod_sit not in ('02', '03', '04', '05')
   and trunc(v.quantidade, 3) > 0
 order by d.ordem, v.numero_item, v.id_item_nota
