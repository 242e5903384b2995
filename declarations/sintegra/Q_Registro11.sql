-- Record 11, address of the declaring company (the one record 10 describes).
with empresa_periodo as (
  select cgc, inscricao_estadual from tresk_fis.empresa where codigo_empresa = cast(:codigo_empresa as numeric)
), declarante as (
  select e.*
    from tresk_fis.empresa e
    join empresa_periodo p on e.codigo_empresa = cast(:codigo_empresa as numeric) or btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual)
   order by exists (select 1 from tresk_fis.filial f where f.codigo_empresa_filial = e.codigo_empresa),
            e.codigo_empresa <> cast(:codigo_empresa as numeric), e.codigo_empresa
   limit 1
)
select '11' campo01,
       rpad(coalesce(d.endereco, '') || ' ' || coalesce(d.numero, ''), 34) campo02,
       '00000' campo03,
       rpad(coalesce(nullif(btrim(d.identificacao_empresa), ''), 'S/N'), 22) campo04,
       rpad(coalesce(d.bairro, ''), 15) campo05,
       rpad(coalesce(replace(d.cep, '-', ''), ''), 8) campo06,
       rpad(coalesce(nullif(btrim(d.diretor), ''), 'X'), 28) campo07,
       lpad(replace(replace(replace(replace(coalesce(d.fone, ''), '-', ''), ' ', ''), '(', ''), ')', ''), 12, '0') campo08,
       count(*) over () registro11
  from declarante d
