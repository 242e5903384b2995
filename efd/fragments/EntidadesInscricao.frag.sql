-- The participants whose registration the check rejected (key 7): the section's captions and columns.
  select 'Inconsistências Inscrição Estadual' relatorio, 'Código' coluna_codigo, 'Nome' coluna_nome,
         'Inscrição' coluna_detalhe, 'UF' coluna_uf,
         cast(e.codigo_entidade as text) codigo, cast(e.nome as text) nome, cast(e.rg_inscricao as text) rg_inscricao,
         cast(e.uf as text) uf
    from tresk_ven.entidade e
