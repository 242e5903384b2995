   and d.imposto_recolher <> 0
 group by a.data_final, coalesce(o.codigo_obrigacao, '003'), d.data_vencimento_recolher, d.codigo_receita_efd
