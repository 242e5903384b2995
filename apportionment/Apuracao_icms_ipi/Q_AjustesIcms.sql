-- Adjustment lines of a period of one kind (history type and reversal flag), per history code.
with itens as (select i.id_apuracao_icms as id, i.id_historico_icms as id_historico, i.valor from tresk_fis.apuracao_icms_item i),
historicos as (select h.id_historico_icms as id_historico, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal,
                      h.tipo, h.estorno
                 from tresk_fis.historico_icms h
                -- amounts paid outside the apportionment are no other debit of the book
                where not (h.tipo = 'D' and h.estorno = 0 and coalesce(h.extra_apuracao, 0) = 1))
--#include AjustesPorHistorico
