-- Record E111: the adjustment lines of the main period
select /*PRG# 8819*/ 'E111' reg,
--#include CodigoAjusteE111
--#include DescricaoAjusteE111
       i.valor vl_aj_apur
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.id_apuracao_icms = :id_apuracao_icms
   and a.tipo = 'P'
--#include OrdemE111
