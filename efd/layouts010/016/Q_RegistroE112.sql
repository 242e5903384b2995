-- Additional information of the period's declared adjustment lines, FUNDERSUL lines apart
-- (a line without origin is one entered by hand).
--#include AdicionaisE112
   and coalesce(i.origem, 'M') <> 'U'
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item
