-- Adjustment lines of an ICMS ST row of one kind (history type and reversal flag), per history code.
with itens as (select i.id_apuracao_icms_st as id, i.id_historico_icms as id_historico, i.valor from tresk_fis.apuracao_icms_st_item i),
historicos as (select h.id_historico_icms as id_historico, h.codigo_subitem, h.descricao, h.descricao_fundamentacao_legal,
                      h.tipo, h.estorno
                 from tresk_fis.historico_icms h)
--#include AjustesPorHistorico
