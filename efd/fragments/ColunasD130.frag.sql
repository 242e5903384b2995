-- The fields of a freight bill and its carrier.
-- Freights of an issued road bill (models 08 and 8B).
select distinct 'D130' reg,
       ' ' cod_part_consg,
       ' ' cod_part_red,
       case when f.quempaga = 0 then '1' else '2' end ind_frt_red,
       lpad(cast(cc.codigo_municipio_ibge as text), 7, '0') cod_mun_orig,
       lpad(cast(ce.codigo_municipio_ibge as text), 7, '0') cod_mun_dest,
--#include ValoresDoFreteD130
