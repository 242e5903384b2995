 order by d.data_vencimento_recolher, d.codigo_receita_efd collate "C", coalesce(o.codigo_obrigacao, '003') collate "C"
