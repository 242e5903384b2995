-- Identification: one line per company of the declaring set with a postal code and city.
-- quantidade_dma (the number of these lines) is not written here: record 99 carries it.
with empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), declarante as (
  -- one line per registration: codes of one establishment declare once, as the period's
  -- company when it is one of them
  select distinct on (tresk_fis.dma_inscricao(e.inscricao_estadual)) e.*
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
          and not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa))
   order by tresk_fis.dma_inscricao(e.inscricao_estadual), e.codigo_empresa <> p.codigo_empresa, e.codigo_empresa
)
select '01' tipo_registro,
       lpad(cast(:ano as text), 4, '0') ano,
       lpad(cast(:mes as text), 2, '0') mes,
       tresk_fis.dma_inscricao(d.inscricao_estadual) inscricao_estadual,
       'N' retificacao,
       'N' baixa_empresa,
       'N' insc_unica,
       'N' mudanca_condicao,
       '01' || lpad(cast(:mes as text), 2, '0') || lpad(cast(:ano as text), 4, '0') data_encerracao_balanco,
       rpad(coalesce(d.razao_social, ''), 50) razao_social,
       substr(lpad(coalesce(cast(ci.codigo_municipio_ibge as text), ''), 7, '0'), 3, 5) codigo_municipio,
       '1511301' cnae,
       '51' codigo_inspetoria,
       'N' consoladacao_periodo,
       lpad(cast(count(*) over () as text), 5, '0') quantidade_dma
  from declarante d
  join tresk_fin.cep cp on cp.cep = d.cep
  join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
 order by d.codigo_empresa
