-- The one line of an entry without items, from its ICMS tax rows, and where it is read from.
--#include ImpostosEntrada590
       '0', '0', '0'
  from tresk_nfe.nota_fiscal n
  join tresk_mat.nota_entrada ne on ne.id_nota_fiscal = n.id_nota_fiscal
  join tresk_mat.categoria_nota_entrada ce on ce.sequencial_categoria_entrada = n.categoria
