-- The accountant (2 of 2): district, number, phone, postal code and city of the accounting office.
-- The configuration is that of the head office when the period's company is its branch, else
-- the company's own; of those covering the period's first day, the latest.
with periodo as (
  select make_date(cast(:ano as integer), cast(:mes as integer), 1) inicio
), empresa_configuracao as (
  select coalesce((select min(f.codigo_empresa)
                     from tresk_fis.filial f
                    where f.codigo_empresa_filial = :codigo_empresa
                      and f.coligada = 0),
                  cast(:codigo_empresa as numeric)) codigo_empresa
)
select '22' tipo_registro,
       lpad(cast(:ano as text), 4, '0') ano,
       lpad(cast(:mes as text), 2, '0') mes,
       tresk_fis.dma_inscricao(e.inscricao_estadual) inscricao_estadual,
       rpad(coalesce(c.bairro_escritorio_contabil, ''), 16) bairro_logradouro,
       rpad(coalesce(c.num_escritorio_contabil, ''), 9) numero_logradouro,
       rpad(coalesce(tresk.so_numero(c.fone_escritorio_contabil), ''), 16) telefone_contabilista,
       rpad(coalesce(tresk.so_numero(c.cep_escritorio_contabil), ''), 8) cep_contabilista,
       rpad(coalesce(cast(ci.codigo_gia as text), '0'), 5) endereco_contabilista,
       rpad(coalesce(ci.descricao, ''), 30) municipio_contabilista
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
