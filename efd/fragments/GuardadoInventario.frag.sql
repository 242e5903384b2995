  -- identical stored rows count once
  select distinct i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
