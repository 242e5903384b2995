-- Informative fund lines, for the states whose table 5.2 is published: FEEF and FUNDERSUL
-- lines, then the FUNDEINFRA lines.
--#include InformativosE115
   and (   (h.estorno = 0 and h.efd_gia = 1 and o.origem in ('F', 'U'))
        or (o.origem = 'I' and h.tipo = 'T'))
 order by case when o.origem = 'I' then 1 else 0 end, i.codigo_ajuste collate "C", i.id_apuracao_icms_item
