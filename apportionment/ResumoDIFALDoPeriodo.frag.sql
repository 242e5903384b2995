          from tresk_fis.apuracao_difal d
          left join lateral (
                 select sum(case when h.estorno = 0 and h.tipo = 'D' then i.valor end) as outros_debitos,
--#include SomasAjusteDoEstado
                   from tresk_fis.apuracao_difal_item i
                   left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                  where i.id_apuracao_difal = d.id_apuracao_difal) aj on true
