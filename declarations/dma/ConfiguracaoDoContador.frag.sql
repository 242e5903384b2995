-- Records 21 and 22: the configuration covering the month's first day (the latest), and the city
-- of the accounting office.
  from empresa_configuracao ec
  join tresk_fis.empresa e on e.codigo_empresa = ec.codigo_empresa
  cross join periodo
  cross join lateral (
    select x.*
      from tresk_fis.configuracao_exercicio x
     where x.codigo_empresa = ec.codigo_empresa
       and x.data_inicio <= periodo.inicio
       and periodo.inicio <= (date_trunc('month', x.data_final) + interval '1 month - 1 day')::date
     order by x.id_configuracao_exercicio desc
     limit 1) c
  left join tresk_fin.cep cp on cp.cep = c.cep_escritorio_contabil
  left join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
