-- The item rows of the exit documents of the orders in the invoice's containers: one line per
-- item row, however many containers the order has.
select /*PRG# 8819*/ '1105' reg,
--#include Documento1105
       v.codigo_produto cod_item
  from tresk_fis.v_nota_saida_icms v
 where exists (select 1
                 from tresk_ven.container c
                 join tresk_mat.nota_saida ns on ns.sequencial_pedido = c.sequencial_pedido
                where c.id_invoice = :id_invoice
                  and ns.id_nota_fiscal = v.id_nota_fiscal)
 order by v.id_nota_fiscal, v.id_item_nota
