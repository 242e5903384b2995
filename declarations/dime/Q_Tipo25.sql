-- Record 25 (quadro 04): the debits of the period, each item as its code followed by the amount.
select '010' || tresk_fis.dime_valor(a.valor_saida) item010,
       '020' || tresk_fis.dime_valor(0) item020,
       '030' || tresk_fis.dime_valor(0) item030,
       '040' || tresk_fis.dime_valor(0) item040,
       '050' || tresk_fis.dime_valor(a.estorno_credito) item050,
       '060' || tresk_fis.dime_valor(0) item060,
       '070' || tresk_fis.dime_valor((select sum(i.valor)
                                        from tresk_fis.apuracao_icms_item i
                                        join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                                       where i.id_apuracao_icms = a.id_apuracao_icms
                                         and h.tipo = 'D'
                                         and h.estorno = 0)) item070,
       '990' || tresk_fis.dime_valor(a.total_debito) item990
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
 where a.id_apuracao_icms = :id_apuracao_icms
   and a.tipo = 'P'
