  union all
  -- bank agencies whose CNPJ is a key-13 number
  select 5,
         a.sequencial_agencia,
         0,
         cast(cast(tresk.so_numero(a.cnpj) as numeric) as text),
         a.sequencial_agencia,
         substr(trim(a.nome), 1, 100),
         lpad(cast(coalesce(p.codigo_bacen, 1058) as text), 5, '0'),
         case when coalesce(p.codigo_bacen, 1058) = 1058 then tresk.cnpj_do_campo(a.cnpj, 'J') end,
         null,
         ' ',
         case when coalesce(p.codigo_bacen, 1058) = 1058
              then coalesce(lpad(cast(c.codigo_municipio_ibge as text), 7, '0'), ' ') else ' ' end,
         ' ',
         coalesce(nullif(trim(a.endereco), ''), ' '),
         coalesce(substr(nullif(a.numero, ''), 1, 10), ' '),
         'J',
         ' ',
         c.uf,
         'FE',
         coalesce(nullif(a.bairro, ''), ' '),
         tresk.so_numero(a.codigo_agencia)
    from tresk_fin.agencia a
    left join tresk_fis.pais p on p.id_pais = a.id_pais
    left join tresk_fin.cep ce on ce.cep = a.cep
    left join tresk_fin.cidade c on c.id_cidade = ce.codigo_cidade
   where tresk.so_numero(a.cnpj) in (select lpad(cast(trunc(k.numero) as text), 14, '0')
                                       from tresk.clausula_in k
                                      where k.chave = 13)
