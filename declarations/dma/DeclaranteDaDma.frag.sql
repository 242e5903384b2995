-- The declaring set of the period's company.
with empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), declarante as (
  -- one line per registration: codes of one establishment declare once, as a code with a
  -- postal code and city (record 01 needs them) and among those the period's company
  select distinct on (tresk_fis.dma_inscricao(e.inscricao_estadual)) e.*
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
          and not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa))
   order by tresk_fis.dma_inscricao(e.inscricao_estadual),
            not exists (select 1 from tresk_fin.cep cp join tresk_fin.cidade ci on ci.id_cidade = cp.codigo_cidade
                         where cp.cep = e.cep),
            e.codigo_empresa <> p.codigo_empresa, e.codigo_empresa
)
