-- The same rows from the readers' form of the view, whose plan starts at once: a page of them
-- as the clerk scrolls.
--#include NotaSaidaICMSColunas
  from tresk_fis.v_nota_saida_icms v
--#include NotaSaidaICMSJuncoes
