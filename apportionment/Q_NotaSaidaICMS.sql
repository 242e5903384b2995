-- The period's exit items of the company group as the grid shows them, from the view's sums'
-- form (parallel workers share it): the count and the sums over every row.
--#include NotaSaidaICMSColunas
  from tresk_fis.v_nota_saida_icms_soma v
--#include NotaSaidaICMSJuncoes
