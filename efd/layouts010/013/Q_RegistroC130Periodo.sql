-- C130 of every document of the period's C100 list (pg_temp.efd_c100), in document order
-- (efd_ordem, the last column), each document's row as Q_RegistroC130 gives it for it alone.
--#include ColunasC130
     , d.efd_ordem
  from (select distinct l.efd_ordem, s.id_nota_fiscal, s.sequencial_nota, s.valor_total
          from tresk_fis.v_nota_saida_icms s
          join pg_temp.efd_c100 l on l.id_nota_fiscal = s.id_nota_fiscal
         -- not an NFC-e
         where coalesce(trim(s.modelo), '') <> '65') d
  join tresk_fis.tributacao_saida t on t.sequencial_nota_saida = d.sequencial_nota
 where t.codigo_tipo_imposto in (11, 5, 6)
 group by d.efd_ordem, d.id_nota_fiscal, d.valor_total
 order by d.efd_ordem
