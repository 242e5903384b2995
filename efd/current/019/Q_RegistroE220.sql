select 'E220' reg,
       i.codigo_ajuste cod_aj_apur,
       btrim(h.descricao) descr_compl_aj,
       i.valor vl_aj_apur
--#include BeneficioApuracao
  from tresk_fis.apuracao_icms_st_item i
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where i.id_apuracao_icms_st = :id_apuracao_icms_st
 order by h.id_historico_icms, i.id_apuracao_icms_st_item
