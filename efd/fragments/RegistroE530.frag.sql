-- Credit adjustments of the IPI of the period and of its partial periods. The description is
-- one line without accents, at most 250 characters.
select 'E530' reg,
       '1' ind_aj,
       replace(to_char(trunc(coalesce(i.valor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_aj,
       coalesce(nullif(btrim(i.codigo_ajuste), ''), ' ') cod_aj,
       '9' ind_doc,
       ' ' num_doc,
       coalesce(nullif(substr(btrim(tresk.tira_acento(translate(i.observacao, E'\r\n\t', ''))), 1, 250), ''), ' ') descr_aj
  from tresk_fis.apuracao_ipi_item i
  join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi
 where (i.id_apuracao_ipi = :id_apuracao_icms
        or i.id_apuracao_ipi in (select r.id_apuracao_icms_parcial
                                   from tresk_fis.relacionamento_apuracao_icms r
                                  where r.id_apuracao_icms_principal = :id_apuracao_icms))
   and h.tipo = 'C'
   and h.estorno = 0
 order by i.id_apuracao_ipi_item
