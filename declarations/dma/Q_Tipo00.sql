-- Header: the accountant of the declaring company (the first of the declaring set that is no
-- branch), from its exercise configuration of the period.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), declarante as (
  select e.codigo_empresa, e.cep,
         exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa) filial
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
          and not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa))
)
select '00' tipo_registro,
       'DMA  ' id_arquivo,
       'O' inf_padrao,
       lpad(coalesce(left(tresk.so_numero(c.contador_cpf), 11), '0'), 11, '0') cpf_responsavel,
       rpad(coalesce(c.contador_nome, ''), 35) nome_responsavel,
       '2000' ano_layout
  from declarante d
  join tresk_fin.cep cp on cp.cep = d.cep
  join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
  cross join periodo
  cross join lateral (
    -- the configuration covering the period's first day; without one, the latest of all
    select x.contador_cpf, x.contador_nome
      from tresk_fis.configuracao_exercicio x
     where x.codigo_empresa = d.codigo_empresa
     order by coalesce(x.data_inicio <= periodo.inicio
                       and periodo.inicio <= (date_trunc('month', x.data_final) + interval '1 month - 1 day')::date,
                       false) desc,
              x.id_configuracao_exercicio desc
     limit 1) c
 order by d.filial, d.codigo_empresa
 limit 1
