-- ISSQN, IRRF and social-security withholding of an exit invoice, as plain numbers.
select /*PRG# 8819*/ 'C130' reg,
       n.valor_total vl_serv_nt,
       coalesce(sum(case when t.codigo_tipo_imposto = 11 then t.base_calculo end), 0) vl_bc_issqn,
       coalesce(sum(case when t.codigo_tipo_imposto = 11 then t.imposto_debitado end), 0) vl_issqn,
       coalesce(sum(case when t.codigo_tipo_imposto = 5 then t.base_calculo end), 0) vl_bc_irrf,
       coalesce(sum(case when t.codigo_tipo_imposto = 5 then t.imposto_debitado end), 0) vl_irrf,
       coalesce(sum(case when t.codigo_tipo_imposto = 6 then t.base_calculo end), 0) vl_bc_prev,
       coalesce(sum(case when t.codigo_tipo_imposto = 6 then t.imposto_debitado end), 0) vl_prev
  from tresk_mat.nota_saida ns
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = ns.id_nota_fiscal
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = ns.sequencial_nota_saida
 where ns.id_nota_fiscal = :id_nota_fiscal
   and c.efd_registroc130 = 1 and c.livro_fiscal = 1
   and t.codigo_tipo_imposto in (11, 5, 6)
 group by n.valor_total
