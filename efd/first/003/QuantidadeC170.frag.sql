-- C170 of layouts 003 and 004: the quantity, unit, item value and the CFOP.
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.00000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(trunc(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       '1' ind_mov,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
