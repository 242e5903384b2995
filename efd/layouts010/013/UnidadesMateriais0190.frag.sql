  union
  select i.unidade_material from itens i where i.unidade_material <> i.unidade
