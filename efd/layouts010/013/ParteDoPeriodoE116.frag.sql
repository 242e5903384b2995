  select 1 parte, p.data_vencimento_recolher vencimento,
