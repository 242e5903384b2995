-- The same rows from the readers' form of the view, whose plan starts at once: a page of them
-- as the clerk scrolls.
--#include NotaEntradaICMSColunas
  from tresk_fis.v_nota_entrada_icms v
--#include NotaEntradaICMSJuncoes
