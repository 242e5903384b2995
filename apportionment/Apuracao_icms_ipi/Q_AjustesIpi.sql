-- Adjustment lines of a period's IPI of one kind (history type and reversal flag), per history code.
select i.id_apuracao_ipi as id,
       coalesce(cast(h.codigo_subitem as text), '') || ' ' || case when :MAIUSCULAS = 1 then upper(h.descricao) else h.descricao end as descricao,
       h.descricao_fundamentacao_legal,
       sum(i.valor) as valor
  from tresk_fis.apuracao_ipi_item i
  join tresk_fis.historico_ipi h on h.id_historico_ipi = i.id_historico_ipi
 where i.id_apuracao_ipi = :ID
   and h.tipo = :TIPO
   and h.estorno = :ESTORNO
 group by i.id_apuracao_ipi, h.id_historico_ipi, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal
 order by h.codigo_subitem, h.id_historico_ipi
