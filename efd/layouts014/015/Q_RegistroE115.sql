-- Informative fund lines (FEEF and FUNDERSUL), for the states whose table 5.2 is published.
--#include InformativosE115
   and h.estorno = 0 and h.efd_gia = 1 and o.origem in ('F', 'U')
 order by i.codigo_ajuste collate "C", i.id_apuracao_icms_item
