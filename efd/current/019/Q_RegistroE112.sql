-- Additional information of the period's adjustment lines. A line without an origin is not
-- taken (its origin compares as null).
--#include AdicionaisE112
   and i.origem <> 'U'
   and h.efd_gia = 1
 order by i.id_apuracao_icms_item, x.id_hist_icms_adicionais
