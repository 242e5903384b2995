  -- the states with a row of the period, else the company's own
  from tresk_fis.apuracao_icms a
  join (select d.uf
          from tresk_fis.apuracao_difal d
         where d.id_apuracao_icms = :p_id_apuracao_icms
        union
        select e.uf
          from tresk_fis.apuracao_icms x
          join tresk_fis.empresa e on e.codigo_empresa = x.codigo_empresa
         where x.id_apuracao_icms = :p_id_apuracao_icms
--#include Estados0015E300
    on u.uf is not null
 where a.id_apuracao_icms = :p_id_apuracao_icms
 order by u.uf collate "C"
