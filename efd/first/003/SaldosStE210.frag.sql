       -- the remaining E210 fields, summed over the apportionments of the state
       '0,00' vl_aj_creditos_st,
       replace(to_char(trunc(sum(coalesce(valor_saida, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_retencao_st,
       replace(to_char(trunc(sum(coalesce(aj_deb, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_out_deb_st,
       '0,00' vl_aj_debitos_st,
       replace(to_char(trunc(sum(coalesce(saldo_devedor, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_dev_ant_st,
       replace(to_char(trunc(sum(coalesce(deducao, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_deducoes_st,
       replace(to_char(trunc(sum(coalesce(imposto_recolher, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_recol_st,
       replace(to_char(trunc(sum(coalesce(saldo_credor_transportar, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_sld_cred_st_transportar,
       '0,00' deb_esp_st,
       id_apuracao_icms, id_apuracao_icms_st
  from z
 group by id_apuracao_icms, id_apuracao_icms_st
 order by id_apuracao_icms, id_apuracao_icms_st
