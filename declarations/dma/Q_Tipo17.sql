-- Other information: one line of zeros per company of the declaring set.
with empresa_periodo as (
  select codigo_empresa, cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = :codigo_empresa
), declarante as (
  -- one line per registration: codes of one establishment declare once, as the period's
  -- company when it is one of them
  select distinct on (tresk_fis.dma_inscricao(e.inscricao_estadual)) e.codigo_empresa, e.inscricao_estadual
    from tresk_fis.empresa e
    join empresa_periodo p
      on e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
          and not exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa))
   order by tresk_fis.dma_inscricao(e.inscricao_estadual), e.codigo_empresa <> p.codigo_empresa, e.codigo_empresa
)
select '17' tipo_registro,
       lpad(cast(:ano as text), 4, '0') ano,
       lpad(cast(:mes as text), 2, '0') mes,
       tresk_fis.dma_inscricao(d.inscricao_estadual) inscricao_estadual,
       '000000' numero_empregados,
       '0000000' kwh_consumidos,
       '00000000000' valor_recolhido_cofins,
       '000000000000' valor_icms_ativo_7,
       '000000000000' valor_icms_ativo_12,
       '000000000000' valor_icms_ativo_17,
       '000000000000' valor_icms_uso_7,
       '000000000000' valor_icms_uso_12
  from declarante d
 order by d.codigo_empresa
