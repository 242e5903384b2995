 order by d.data_vencimento_recolher, d.codigo_receita_efd collate "C", o.codigo_obrigacao collate "C"
