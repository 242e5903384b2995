   and d.imposto_recolher <> 0
 group by a.data_final, o.codigo_obrigacao, d.data_vencimento_recolher, d.codigo_receita_efd
