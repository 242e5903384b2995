-- Whether any period of any company holds a complete set of DIEF answers.
select max(id_apuracao_icms) id_apuracao_icms
  from tresk_fis.apuracao_icms
 where tipo_declaracao_dief is not null
   and tipo_tributacao_imposto_dief is not null
   and forma_tributacao_imposto_dief is not null
   and tipo_contribuinte_dief is not null
   and nullif(btrim(nome_contador_dief), '') is not null
