-- The columns of C130: the service value and the ISSQN, IRRF and social-security withholding.
select 'C130' reg,
       d.valor_total vl_serv_nt,
       coalesce(sum(case when t.codigo_tipo_imposto = 11 then t.base_calculo end), 0) vl_bc_issqn,
       coalesce(sum(case when t.codigo_tipo_imposto = 11 then t.imposto_debitado end), 0) vl_issqn,
       coalesce(sum(case when t.codigo_tipo_imposto = 5 then t.base_calculo end), 0) vl_bc_irrf,
       coalesce(sum(case when t.codigo_tipo_imposto = 5 then t.imposto_debitado end), 0) vl_irrf,
       coalesce(sum(case when t.codigo_tipo_imposto = 6 then t.base_calculo end), 0) vl_bc_prev,
       coalesce(sum(case when t.codigo_tipo_imposto = 6 then t.imposto_debitado end), 0) vl_prev,
