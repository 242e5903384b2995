-- Issued documents first, each kind by date and number.
 order by d.ind_oper, d.data_emissao nulls last, substr(d.numero, 1, 9) collate "C", d.id_nota_fiscal
