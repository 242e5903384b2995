-- The items of the exit invoices of the orders in the invoice's containers: one line per item
-- and container.
select /*PRG# 8819*/ '1105' reg,
--#include Documento1105
--#include ColunasDoContainer1105
  from tresk_ven.container c
  join tresk_mat.nota_saida ns on ns.sequencial_pedido = c.sequencial_pedido
  join tresk_fis.v_nota_saida_icms v on v.id_nota_fiscal = ns.id_nota_fiscal
--#include Periodo1105
 order by v.id_nota_fiscal, v.id_item_nota, c.id_container
