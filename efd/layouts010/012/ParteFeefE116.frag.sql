  select 2, '090', sum(i.valor), '05' || p.mes_seguinte, '9800',
