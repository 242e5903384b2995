-- The period's entry items of the company group as the grid shows them, from the view's sums'
-- form (parallel workers share it): the count and the sums over every row.
--#include NotaEntradaICMSColunas
  from tresk_fis.v_nota_entrada_icms_soma v
--#include NotaEntradaICMSJuncoes
