-- The freight bills of an exit transport note that declares D120.
--#include FretesDaNota
   and coalesce(s.situacao, ' ') <> 'C' and c.efd_registrod120 = 1 and c.livro_fiscal = 1
 order by f.id_frete_ctrc
