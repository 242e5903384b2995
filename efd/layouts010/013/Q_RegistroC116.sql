-- The CF-e SAT coupon a manual exit note stands for.
select 'C116' reg,
       trim(m.codigo) cod_mod,
       substr(p.sat_numero_serie_equipamento, 1, 9) nr_sat,
       r.chave_acesso chv_cfe,
--#include CupomSatC116
