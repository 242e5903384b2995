-- The lines of a kind-'S' apportionment, or of a state row that the period stores
select /*PRG# 8424*/ 'E220' reg,
--#include CamposDoAjusteE111
  from (select l.id_apuracao_icms, l.id_historico_icms, l.valor, l.id_apuracao_icms_item id_linha
          from tresk_fis.apuracao_icms_item l
         where l.id_apuracao_icms = :id_apuracao_icms
        union all
        select s.id_apuracao_icms, l.id_historico_icms, l.valor, l.id_apuracao_icms_st_item
          from tresk_fis.apuracao_icms_st_item l
          join tresk_fis.apuracao_icms_st s on s.id_apuracao_icms_st = l.id_apuracao_icms_st
         where l.id_apuracao_icms_st = :id_apuracao_icms_st) t
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = t.id_apuracao_icms
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fis.historico_icms h on h.id_historico_icms = t.id_historico_icms
 order by t.id_historico_icms, t.id_linha
