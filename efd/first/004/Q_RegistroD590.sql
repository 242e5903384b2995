-- The analytic lines of a communication document: its items per CST, CFOP and rate, or, without items,
-- one line from the invoice and its ICMS tax rows.
select /*PRG# 8819*/ 'D590' reg,
--#include ColunasDosItens590
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.situacao <> 'C'
   and coalesce(ce.efd_registrod590, cs.efd_registrod590) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
 group by i.cst_icms, i.codigo_natureza_operacao, trunc(coalesce(i.aliquota_icms, 0), 2)
union all
select 'D590',
--#include EntradaSemItens590
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.situacao <> 'C' and n.tipo_documento = 0
   and ce.efd_registrod590 = 1 and ce.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal)
union all
select 'D590',
--#include SaidaSemItens590
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.situacao <> 'C' and n.tipo_documento = 1
   and cs.efd_registrod590 = 1 and cs.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal)
