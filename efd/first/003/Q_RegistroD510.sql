select /*PRG# 8424*/ 'D510' reg,
--#include ItensDaNota510
 where n.id_nota_fiscal = :ID_NOTA_FISCAL and n.tipo_documento = 1
   and c.efd_registrod510 = 1 and c.livro_fiscal = 1
