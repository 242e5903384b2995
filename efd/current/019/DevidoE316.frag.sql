   -- a row below zero carries a credit and owes nothing
   and d.imposto_recolher > 0
 group by coalesce(o.codigo_obrigacao, '003'), d.data_vencimento_recolher, d.codigo_receita_efd, a.data_final
