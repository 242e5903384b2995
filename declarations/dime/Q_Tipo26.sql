-- Record 26 (quadro 05): the credits of the period, each item as its code followed by the amount.
select '010' || tresk_fis.dime_valor(a.saldo_credor_periodo_anterior) item010,
       '020' || tresk_fis.dime_valor(a.valor_entrada) item020,
       '030' || tresk_fis.dime_valor(0) item030,
       '040' || tresk_fis.dime_valor(0) item040,
       '050' || tresk_fis.dime_valor(0) item050,
       '060' || tresk_fis.dime_valor(0) item060,
       '070' || tresk_fis.dime_valor(0) item070,
       '080' || tresk_fis.dime_valor(0) item080,
       '090' || tresk_fis.dime_valor(0) item090,
       '100' || tresk_fis.dime_valor(0) item100,
       '110' || tresk_fis.dime_valor(0) item110,
       '120' || tresk_fis.dime_valor(0) item120,
       '130' || tresk_fis.dime_valor(0) item130,
       '140' || tresk_fis.dime_valor(0) item140,
       '150' || tresk_fis.dime_valor(0) item150,
       '160' || tresk_fis.dime_valor(0) item160,
       '990' || tresk_fis.dime_valor(a.total_credito) item990
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where a.id_apuracao_icms = :id_apuracao_icms
   and a.tipo = 'P'
