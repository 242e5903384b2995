-- ISSQN, IRRF and social-security rows of the exit invoice of the document.
select /*PRG# 8424*/ 'C130' reg,
       s.valor_total vl_serv_nt,
       sum(case when t.codigo_tipo_imposto = 11 then t.base_calculo end) vl_bc_issqn,
       sum(case when t.codigo_tipo_imposto = 11 then t.imposto_debitado end) vl_issqn,
       sum(case when t.codigo_tipo_imposto = 5 then t.base_calculo end) vl_bc_irrf,
       sum(case when t.codigo_tipo_imposto = 5 then t.imposto_debitado end) vl_irrf,
       sum(case when t.codigo_tipo_imposto = 6 then t.base_calculo end) vl_bc_prev,
       sum(case when t.codigo_tipo_imposto = 6 then t.imposto_debitado end) vl_prev
  from tresk_mat.nota_saida s
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = s.sequencial_categoria_pedido
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = s.sequencial_nota_saida
 where s.id_nota_fiscal = :id_nota_fiscal
   and c.efd_registroc130 = 1 and c.livro_fiscal = 1
   and t.codigo_tipo_imposto in (11, 5, 6)
 group by s.valor_total
