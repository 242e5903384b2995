  -- key 17 (block 1): indirect exports whose product code is no number, so without 1110 lines
  union all
  select 'Exportação Indireta com Código de Produto não Numérico (Registro 1110)', 'Nota Saída', 'Produto', ' ', ' ',
         cast(k.numero as text), k.caracter, ' ', ' '
    from tresk.clausula_in k
   where k.chave = 17
