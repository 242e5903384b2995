-- The rest of the report's columns, each listed thing counted per group.
       s.coluna_detalhe "COLUNA_DETALHE", s.coluna_uf "COLUNA_UF", s.codigo "CODIGO", s.nome "NOME",
       s.rg_inscricao "RG_INSCRICAO", s.uf "UF", count(*) "CONTADOR"
  from secoes s
 group by s.relatorio, s.coluna_codigo, s.coluna_nome, s.coluna_detalhe, s.coluna_uf, s.codigo, s.nome,
          s.rg_inscricao, s.uf
