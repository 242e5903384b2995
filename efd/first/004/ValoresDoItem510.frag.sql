-- Quantity, unit, value, discount, CST and CFOP of the item
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(round(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.codigo_natureza_operacao), '0000')) cfop,
