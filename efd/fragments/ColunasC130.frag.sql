-- C130: the note's service value and its ISSQN, IRRF and social-security bases and amounts.
select 'C130' reg,
       d.valor_total vl_serv_nt,
       sum(case when t.codigo_tipo_imposto = 11 then t.base_calculo end) vl_bc_issqn,
       sum(case when t.codigo_tipo_imposto = 11 then t.imposto_debitado end) vl_issqn,
       sum(case when t.codigo_tipo_imposto = 5 then t.base_calculo end) vl_bc_irrf,
       sum(case when t.codigo_tipo_imposto = 5 then t.imposto_debitado end) vl_irrf,
       sum(case when t.codigo_tipo_imposto = 6 then t.base_calculo end) vl_bc_prev,
       sum(case when t.codigo_tipo_imposto = 6 then t.imposto_debitado end) vl_prev,
       d.id_nota_fiscal
