       i.unid "UNID", i.qtd "QTD", i.vl_unit "VL_UNIT", coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) "VL_ITEM",
       -- layout 016: the ownership in words and the name of the third party
       case coalesce(i.ind_prop, 0) when 1 then 'Próprio Posse de Terceiro' when 2 then 'Estoque de Terceiro'
            else 'Próprio' end "Tipo",
       e.nome nome_entidade_terceiro
