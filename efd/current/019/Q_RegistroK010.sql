-- Layout type of block K from the period: "0" simplified, "1" complete, "2" balances only.
select 'K010' reg,
       case a.bloco_k_completo when 2 then '0' when 0 then '1' else '2' end ind_tp_leiaute
  from tresk_fis.apuracao_icms a
 where a.id_apuracao_icms = :id_apuracao
