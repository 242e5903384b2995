  -- CT-e exits whose service starts in Mato Grosso
  select v.codigo_material, cast(v.codigo_produto as text), v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms
    from saidas v
    join tresk_fis.cte t on t.sequencial_nota_saida = v.sequencial_nota_saida
    join tresk_fin.cidade c on c.id_cidade = t.id_cidade_inicio_prestacao
   where c.uf = 'MT'
     and v.situacao_nfe not in ('C', 'G')
     and coalesce(t.situacao, 'A') not in ('C', 'G')
  union all
