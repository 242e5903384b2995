-- The electronic bill, the destination of an exit and the empty references.
--#include DocumentoEletronicoC500
       case when d.ordem = 1 then '1' else ' ' end ind_dest,
       case when d.ordem = 1 then coalesce(cast(d.codigo_municipio as text), ' ') else ' ' end cod_mun_dest,
--#include ReferenciasC500
