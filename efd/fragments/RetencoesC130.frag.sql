-- ISSQN, IRRF and social-security withholding of an exit: each tax row of the note counts once,
-- however many items the document has.
select 'C130' reg,
       d.valor_total vl_serv_nt,
       sum(case when t.codigo_tipo_imposto = 11 then t.base_calculo end) vl_bc_issqn,
       sum(case when t.codigo_tipo_imposto = 11 then t.imposto_debitado end) vl_issqn,
       sum(case when t.codigo_tipo_imposto = 5 then t.base_calculo end) vl_bc_irrf,
       sum(case when t.codigo_tipo_imposto = 5 then t.imposto_debitado end) vl_irrf,
       sum(case when t.codigo_tipo_imposto = 6 then t.base_calculo end) vl_bc_prev,
       sum(case when t.codigo_tipo_imposto = 6 then t.imposto_debitado end) vl_prev,
       d.id_nota_fiscal
  from (select distinct s.id_nota_fiscal, s.sequencial_nota, s.valor_total
          from tresk_fis.v_nota_saida_icms s
--#include SaidaC130
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = d.sequencial_nota
 where t.codigo_tipo_imposto in (11, 5, 6)
 group by d.id_nota_fiscal, d.valor_total
