select distinct 'C116' reg,
       trim(m.codigo) cod_mod,
       coalesce(substr(p.sat_numero_serie_equipamento, 1, 9), ' ') nr_sat,
       coalesce(r.chave_acesso, ' ') chv_cfe,
--#include CupomSatC116
 order by 4
