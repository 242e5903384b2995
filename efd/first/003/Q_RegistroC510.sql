select /*PRG# 8424*/ 'C510' reg,
--#include ItensDaNota510
 where n.id_nota_fiscal = :id_nota_fiscal and n.tipo_documento = 1
   and c.efd_registroc510 = 1 and c.livro_fiscal = 1
