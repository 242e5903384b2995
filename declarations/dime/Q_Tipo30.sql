-- Record 30 (quadro 09): the apportionment of the period with the DCIP credit typed in quadro 46.
with a as (
  select total_debito d, total_credito c, cast(:dcip as numeric) dcip, imposto_recolher,
         saldo_credor_transportar
    from tresk_fis.apuracao_icms
   where id_apuracao_icms = :id_apuracao_icms
)
select '010' || tresk_fis.dime_valor(d) item010,
       '040' || tresk_fis.dime_valor(d) item040,
       '075' || tresk_fis.dime_valor(dcip) item075,
       '050' || tresk_fis.dime_valor(c) item050,
       '080' || tresk_fis.dime_valor(c + dcip) item080,
       '120' || tresk_fis.dime_valor(coalesce(d - dcip - c, 0)) item120,
       '999' || tresk_fis.dime_valor(imposto_recolher - dcip) item999,
       '140' || tresk_fis.dime_valor(coalesce(c + dcip - d, 0)) item140,
       '190' || tresk_fis.dime_valor(coalesce(c + dcip - d, 0)) item190,
       '998' || tresk_fis.dime_valor(case when coalesce(saldo_credor_transportar, 0) = 0 then 0
                                          else saldo_credor_transportar + dcip end) item998
  from a
