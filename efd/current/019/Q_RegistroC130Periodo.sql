-- C130 of every document of the period's C100 list (pg_temp.efd_c100, made by the run from
-- Q_RegistroC100), in document order (efd_ordem, the last column), each document's rows as
-- Q_RegistroC130 gives them for it alone.
-- Each tax row of the exit note counts once, however many items the document has.
--#include ValoresC130
       d.id_nota_fiscal,
       d.efd_ordem
  from (select distinct c.efd_ordem, s.id_nota_fiscal, s.sequencial_nota, s.valor_total
          from pg_temp.efd_nota_saida s
          join pg_temp.efd_c100 c on c.id_nota_fiscal = s.id_nota_fiscal
         where true
           and trim(s.modelo) <> '65') d
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = d.sequencial_nota
 where t.codigo_tipo_imposto in (11, 5, 6)
 group by d.efd_ordem, d.id_nota_fiscal, d.valor_total
 order by d.efd_ordem
