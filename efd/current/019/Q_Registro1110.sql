-- The purchases with the export purpose behind an indirect export: the entry items of the
-- 1105 line's product registered for its container (or another container of the same invoice
-- holding the same order).
--#include Colunas1110
  from tresk_ven.container c0
  join tresk_ven.container c
    on c.id_invoice = c0.id_invoice
   and (c.id_container = c0.id_container or c.sequencial_pedido = c0.sequencial_pedido)
  join tresk_ven.container_export_indireta x on x.id_container = c.id_container
  join tresk_fis.v_nota_entrada_icms v on v.sequencial_nota = x.sequencial_nota_entrada
--#include SituacaoDoPeriodo1110
 order by c.id_container, v.data_emissao, v.id_nota_fiscal, v.numero_item
