-- The entry item of a G130 document for the G125 line's asset, with that line's amounts as it
-- wrote them.
select /*PRG# 8819*/ 'G140' reg,
       row_number() over (order by b.id_bem) num_item,
       v.codigo_produto,
       replace(to_char(trunc(v.quantidade, 3), 'FM9999999999999990.00000'), '.', ',') qtd,
       trim(v.unidade_medida) unid,
       cast(:vl_imob_icms_op as text) vl_imob_icms_op,
       cast(:vl_imob_icms_st as text) vl_imob_icms_st,
       cast(:vl_imob_icms_frt as text) vl_imob_icms_frt,
       cast(:vl_imob_icms_dif as text) vl_imob_icms_dif
  from tresk_fis.bem b
  join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
  join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
 where v.id_nota_fiscal = :ID_NOTA_FISCAL
   and v.id_item_nota = :ID_ITEM_NOTA
   and b.id_bem = :ID_BEM
