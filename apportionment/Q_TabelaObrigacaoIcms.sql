select t.id_tabela_obrigacao_icms, t.codigo_obrigacao, t.descricao,
       '(' || t.codigo_obrigacao || ') - ' || t.descricao as descricao_obrigacao
  from tresk_fis.tabela_obrigacao_icms t
 order by t.codigo_obrigacao, t.descricao
