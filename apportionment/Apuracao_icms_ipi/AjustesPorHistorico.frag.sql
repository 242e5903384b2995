-- `itens` (id of the row, history id, amount) and `historicos` come from the query.
select i.id,
       coalesce(cast(h.codigo_subitem as text), '') || ' ' || case when :MAIUSCULAS = 1 then upper(h.descricao) else h.descricao end as descricao,
       h.descricao_fundamentacao_legal,
       sum(i.valor) as valor
  from itens i
  join historicos h on h.id_historico = i.id_historico
 where i.id = :ID
   and h.tipo = :TIPO
   and h.estorno = :ESTORNO
 group by i.id, h.id_historico, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal
 order by h.codigo_subitem, h.id_historico
