-- The declaring company: the first of the company group that no branch row names, the lowest
-- code when several qualify; a group of branches only declares as the period's own company.
with empresa_periodo as (
  select cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = cast(:codigo_empresa as numeric)
), declarante as (
  select e.*
    from tresk_fis.empresa e
    join empresa_periodo p on e.codigo_empresa = cast(:codigo_empresa as numeric)
                           or btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
   order by exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa),
            e.codigo_empresa <> cast(:codigo_empresa as numeric), e.codigo_empresa
   limit 1
)
