-- Record E220: the adjustment lines of one state's substitution
select /*PRG# 8819*/ 'E220' reg,
--#include CodigoAjusteE220
       btrim(h.descricao) descr_compl_aj,
       i.valor vl_aj_apur
  from tresk_fis.apuracao_icms_st_item i
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
  join tresk_fis.apuracao_icms_st s on s.id_apuracao_icms_st = i.id_apuracao_icms_st
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where i.id_apuracao_icms_st = :id_apuracao_icms_st
 order by h.id_historico_icms, i.id_apuracao_icms_st_item
