-- The one line of an exit without items, from its ICMS tax rows, and where it is read from.
--#include ImpostosSaida590
       '0', '0', '0'
  from tresk_nfe.nota_fiscal n
  join tresk_mat.nota_saida ns on ns.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.categoria_pedido cs on cs.sequencial_categoria_pedido = n.categoria
