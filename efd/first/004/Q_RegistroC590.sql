-- The analytic lines of a utility bill: its items per CST, CFOP and rate, or, without items,
-- one line from the invoice and its ICMS tax rows.
select /*PRG# 8819*/ 'C590' reg,
--#include ColunasDosItens590
 where n.id_nota_fiscal = :id_nota_fiscal
   and coalesce(ce.efd_registroc590, cs.efd_registroc590) = 1 and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
 group by i.cst_icms, i.codigo_natureza_operacao, trunc(coalesce(i.aliquota_icms, 0), 2)
union all
select 'C590',
--#include EntradaSemItens590
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 0
   and ce.efd_registroc590 = 1 and ce.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal)
union all
select 'C590',
--#include SaidaSemItens590
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and cs.efd_registroc590 = 1 and cs.livro_fiscal = 1
   and not exists (select 1 from tresk_nfe.item_nota x where x.id_nota_fiscal = n.id_nota_fiscal)
