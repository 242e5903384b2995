 cross join lateral (
       select coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) creditos,
              coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0), 0) debitos
         from tresk_fis.apuracao_icms_st_item i
         join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
        where i.id_apuracao_icms_st = s.id_apuracao_icms_st) aj
