-- ISSQN, IRRF and social-security withholding of an exit: each tax row of the note counts once,
-- however many items the document has.
--#include ColunasC130
  from (select distinct s.id_nota_fiscal, s.sequencial_nota, s.valor_total
          from tresk_fis.v_nota_saida_icms s
--#include SaidaC130
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = d.sequencial_nota
 where t.codigo_tipo_imposto in (11, 5, 6)
 group by d.id_nota_fiscal, d.valor_total
