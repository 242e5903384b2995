-- A revenue code of annex III.
select id_dief_outras_obrigacoes, codigo, descricao
  from tresk_fis.dief_outras_obrigacoes
 where codigo = cast(:codigo as numeric)
