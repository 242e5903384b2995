-- The fund items that E110 declares as special debits and E116 pays: 2 the FEEF (items of debit
-- histories), 3 the FUNDERSUL (items whatever their history); no reversal, only histories of the
-- EFD.
  select case i.origem when 'F' then 2 else 3 end parte, i.valor, i.data_vencimento
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
    join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
   where h.efd_gia = 1
     and h.estorno = 0
     and i.origem in ('F', 'U')
     and (h.tipo = 'D' or i.origem = 'U')
