-- The item of a G130 document that brought the asset in, with the credits of its G125 line
-- as that line wrote them. The item code is the one of record 0200.
select 'G140' reg,
       cast(row_number() over (order by x.cod_item collate "C", x.qtd, x.unid) as text) num_item,
       x.cod_item,
       replace(to_char(x.qtd, 'fm9999999999990.00000'), '.', ',') qtd,
       x.unid,
       cast(:vl_imob_icms_op as text) vl_imob_icms_op,
       cast(:vl_imob_icms_st as text) vl_imob_icms_st,
       cast(:vl_imob_icms_frt as text) vl_imob_icms_frt,
       cast(:vl_imob_icms_dif as text) vl_imob_icms_dif
  from (select distinct coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)) cod_item,
               trunc(v.quantidade, 3) qtd,
               trim(v.unidade_medida) unid
          from tresk_fis.bem b
          join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
          join tresk_fis.v_nota_entrada_icms v on v.id_item_nota = ie.id_item_nota
         where b.id_bem = :ID_BEM
           and v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.id_item_nota = :ID_ITEM_NOTA) x
 order by x.cod_item collate "C", x.qtd, x.unid
