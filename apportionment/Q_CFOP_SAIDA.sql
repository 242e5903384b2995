-- The period's exit items of the company group summed by operation nature (CFOP): the book's
-- values as the item grid shows them.
-- Read from the view's sums' form, the same rows in a plan that parallel workers share: sums
-- keep no row order.
select v.cfop, nat.nome as descricao_cfop,
--#include SomasGrade
  from tresk_fis.v_nota_saida_icms_soma v
  left join tresk_mat.natureza_operacao nat on nat.codigo_natureza_operacao = v.cfop
 where v.data_emissao between :DATA_INICIAL and :DATA_FINAL
--#include GrupoDaEmpresa
--#include CFOPGradeAgrupamento
