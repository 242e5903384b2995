-- The single-phase mark, observations, item-record flag and poverty-fund total of a C100 document.
                       max(coalesce(v.tributacao_monofasica, 0)) monofasica,
                       max(v.observacoes) observacoes,
                       max(coalesce(v.geraregistroitem, 0)) geraregistroitem,
                       -- the view's per-document total, repeated on each row: every item of the
                       -- document is one of its rows, so it is their own sum
                       count(*) * coalesce(sum(v.valor_combate_pobreza), 0) fcp
