-- Record 21: the declarant, the period's own company (a branch too) and the companies of the
-- group that are no one's branch, with the answers of the window's header. Codes of one
-- establishment (the same registration) declare once, as the period's company when it is one.
with empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
)
select '21' tipo_registro,
       '00' quadro,
       lpad(left(coalesce(nullif(tresk.so_numero(e.inscricao_estadual), ''), '0'), 9), 9, '0') inscricao_estadual,
       rpad(coalesce(e.razao_social, ''), 50) razao_social,
       lpad(cast(:mes as text), 2, '0') || lpad(cast(:ano as text), 4, '0') periodo,
       cast(:tipo_declaracao as text) tipo_declaracao,
       cast(:regime_apuracao as text) regime_apuracao,
       cast(:porte_empresa as text) porte_empresa,
       cast(:apuracao_consolidada as text) apuracao_consolidada,
       cast(:apuracao_centralizada as text) apuracao_centralizada,
       cast(:transferencia_credito as text) transferencia_credito,
       cast(:creditos_presumidos as text) creditos_presumidos,
       cast(:creditos_incentivos_fiscais as text) creditos_incentivos_fiscais,
       cast(:movimento as text) movimento,
       cast(:substituto_tributario as text) substituto_tributario,
       cast(:escrita_contabil as text) escrita_contabil,
       lpad(cast(abs(cast(:quantidade_trabalhadores as integer)) as text), 5, '0') quantidade_trabalhadores
  from (select distinct on (tresk.so_numero(e.inscricao_estadual)) e.*
          from tresk_fis.empresa e
          join empresa_periodo p
            on e.codigo_empresa = p.codigo_empresa
            or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
         where e.codigo_empresa = p.codigo_empresa
            or not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa)
         order by tresk.so_numero(e.inscricao_estadual), e.codigo_empresa <> p.codigo_empresa, e.codigo_empresa) e
 order by e.codigo_empresa
