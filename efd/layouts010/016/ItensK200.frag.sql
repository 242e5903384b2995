  -- one line per item, ownership and participant
  select x.cod_item, x.codigo_material, x.codigo_unidade_medida, x.tipo_material, x.ind_est, x.cod_part,
         x.id_entidade, sum(x.peso) qtd
    from (select p.*,
                 case when p.ind_est = 0 then ' ' else left(cast(p.id_entidade_relacionada as text), 60) end cod_part,
                 case when p.ind_est = 0 then 0 else coalesce(p.id_entidade_relacionada, 0) end id_entidade
            from posicoes p) x
   group by x.cod_item, x.codigo_material, x.codigo_unidade_medida, x.tipo_material, x.ind_est, x.cod_part,
            x.id_entidade
