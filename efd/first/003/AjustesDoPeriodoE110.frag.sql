         -- the debit and credit adjustments of each apportionment
         (select sum(t.valor) from tresk_fis.apuracao_icms_item t
            join tresk_fis.historico_icms h on h.id_historico_icms = t.id_historico_icms
           where t.id_apuracao_icms = a.id_apuracao_icms and h.tipo = 'D' and h.estorno = 0) aj_deb,
         (select sum(t.valor) from tresk_fis.apuracao_icms_item t
            join tresk_fis.historico_icms h on h.id_historico_icms = t.id_historico_icms
           where t.id_apuracao_icms = a.id_apuracao_icms and h.tipo = 'C' and h.estorno = 0) aj_cred
    from tresk_fis.apuracao_icms a
