-- The analytic columns of the items per CST, CFOP and rate, and where they are read from.
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       replace(to_char(trunc(coalesce(i.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(round(i.total_item, 2)), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(sum(coalesce(i.valor_icms, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(sum(case when coalesce(i.aliquota_reducao_icms, 0) > 0
                                then round(round(i.total_item, 2) * i.aliquota_reducao_icms / 100, 2)
                                else 0 end), 'FM9999999999999990.00'), '.', ',') vl_red_icms
  from tresk_nfe.nota_fiscal n
  left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
  left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
