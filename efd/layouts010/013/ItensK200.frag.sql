  -- one line per item, its ownership and participant the smallest of its positions
  select x.cod_item, x.codigo_produto, x.codigo_material, x.codigo_unidade_medida, x.tipo_material,
         min(x.ind_est) ind_est,
         min(case when x.ind_est = 0 then ' ' else left(cast(x.id_entidade_relacionada as text), 60) end) cod_part,
         min(case when x.ind_est = 0 then 0 else x.id_entidade_relacionada end) id_entidade,
--#include QuantidadeK200
    from posicoes x
   group by x.cod_item, x.codigo_produto, x.codigo_material, x.codigo_unidade_medida, x.tipo_material
