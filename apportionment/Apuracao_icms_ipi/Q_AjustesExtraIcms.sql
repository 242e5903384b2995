-- The amounts paid or due outside the apportionment of a period, per history code (the rate
-- difference of the documents per adjustment code), for the book's observations.
with
--#include LinhasExtraApuracao
select cast(:ID_APURACAO as numeric) as id,
       coalesce(cast(l.codigo_subitem as text), '') || ' ' || upper(l.descricao) as descricao,
       l.descricao_fundamentacao_legal,
       sum(l.valor) as valor
  from linhas_extra l
 group by l.id_historico, l.codigo_subitem, l.descricao, l.descricao_fundamentacao_legal
 order by l.codigo_subitem, l.id_historico, l.descricao_fundamentacao_legal
