-- Adjustment lines of a DIFAL or FCP row of one kind (history type and reversal flag), per history code.
select i.id_apuracao_difal as id,
       coalesce(cast(h.codigo_subitem as text), '') || ' ' || case when :MAIUSCULAS = 1 then upper(h.descricao) else h.descricao end as descricao,
       h.descricao_fundamentacao_legal,
       sum(i.valor) as valor
  from tresk_fis.apuracao_difal_item i
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where i.id_apuracao_difal = :ID
   and h.tipo = :TIPO
   and h.estorno = :ESTORNO
 group by i.id_apuracao_difal, h.id_historico_icms, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal
 order by h.codigo_subitem, h.id_historico_icms
