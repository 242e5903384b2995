-- Each tax row of the exit note counts once, however many items the document has.
--#include ValoresC130
       d.id_nota_fiscal
  from (select distinct s.id_nota_fiscal, s.sequencial_nota, s.valor_total
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and trim(s.modelo) <> '65') d
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = d.sequencial_nota
 where t.codigo_tipo_imposto in (11, 5, 6)
 group by d.id_nota_fiscal, d.valor_total
