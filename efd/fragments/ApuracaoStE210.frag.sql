-- The substitution row of one state; none when its period's company does not exist.
select /*PRG# 8819*/ 'E210' reg,
       1 ind_mov_st,
       replace(to_char(trunc(coalesce(max(s.saldo_credor_periodo_anterior), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_ant_st,
       replace(to_char(trunc(coalesce(max(s.valor_devolucao_icms_st), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_devol_st,
       '0,00' vl_ressarc_st,
--#include CreditosStE210
       replace(to_char(trunc(coalesce(max(s.valor_saida), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
--#include DebitosStE210
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(coalesce(max(s.saldo_devedor), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(coalesce(max(s.deducao), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(coalesce(max(s.imposto_recolher), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(coalesce(max(s.saldo_credor_transportar), 0), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       s.id_apuracao_icms_st,
       max(s.total_credito) total_credito
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
--#include AjustesDoEstadoSt
 where s.id_apuracao_icms_st = :id_apuracao_icms_st
 group by s.id_apuracao_icms_st
