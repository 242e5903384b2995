-- The company group: the codes of one establishment (same CNPJ and registration) declare together;
-- the period company's code bound as a number, as the record queries here bind it.
grupo as (
  select e.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa p on p.codigo_empresa = cast(:codigo_empresa as numeric)
   where e.codigo_empresa = p.codigo_empresa
      or (btrim(e.cgc) = btrim(p.cgc) and btrim(e.inscricao_estadual) = btrim(p.inscricao_estadual))
)
