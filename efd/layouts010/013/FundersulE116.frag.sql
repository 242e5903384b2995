  -- one FUNDERSUL obligation per due date
  union all
  select 3, i.data_vencimento, '090', sum(i.valor), to_char(i.data_vencimento, 'ddmmyyyy'), '910',
         'Recolhimento da contribuição destinada ao FUNDERSUL', p.mes_ref
    from periodo p
    join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = p.id_apuracao_icms
   where i.origem = 'U'
   group by i.data_vencimento, p.mes_ref
