       nullif(l.codigo_almoxarifado, 0) codigo_almoxarifado,
       l.ind_prop,
       l.cod_part,
       -- layout 016: the ownership in words and the participant's name
       case coalesce(l.ind_prop, 0) when 1 then 'Próprio Posse de Terceiro' when 2 then 'Estoque de Terceiro'
            else 'Próprio' end "Tipo",
       (select e.nome from tresk_ven.entidade e where e.id_entidade = l.cod_part) nome_entidade_terceiro
