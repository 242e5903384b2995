-- the additional information of the period's adjustment lines
select 'E112' reg,
       x.documento_arrecadacao num_da,
       x.numero_processo num_proc,
       x.origem_processo ind_proc,
       x.descricao proc,
       x.descricao_complementar txt_compl
  from tresk_fis.historico_icms_inf_adicionais x
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms_item = x.id_apuracao_icms_item
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where i.id_apuracao_icms = :ID_APURACAO_ICMS
