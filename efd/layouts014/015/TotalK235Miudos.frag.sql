-- the highest product of a line of the row's sheet that lists the row's material as substitute
substitutos as (
  select x.peso, x.data_producao,
         coalesce((select max(sp.codigo_produto)
                     from tresk_pcp.ficha_tecnica_item fi
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto sp on sp.codigo_material = fi.codigo_material
                    where fi.id_ficha_tecnica = x.id_ficha_tecnica
                      and fs.codigo_material = x.codigo_material), '0') cod_ins_subst
    from produzido x
),
total as (
  select cod_ins_subst, sum(peso) peso, max(data_producao) data_producao from substitutos group by cod_ins_subst
)
