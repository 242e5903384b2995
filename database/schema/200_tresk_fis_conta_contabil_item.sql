-- Accounting account of an entry item for the document review grid: the greatest account of
-- the note's company whose classification is the item's account code; the code itself when
-- no account carries it. Null when the note has no item of that material.
set local role tresk;

create or replace function tresk_fis.conta_contabil_item(p_sequencial_nota numeric, p_codigo_material numeric)
  returns varchar
  language sql stable parallel safe
as $$
  select coalesce((select max(cc.conta)
                     from tresk_fis.conta_contabil cc
                    where cc.classificacao = x.cod_cta_item
                      and cc.codigo_empresa = x.codigo_empresa),
                  x.cod_cta_item)::varchar
    from (select i.cod_cta_item, ne.codigo_empresa
            from tresk_mat.nota_entrada ne
            join tresk_nfe.item_nota i on i.id_nota_fiscal = ne.id_nota_fiscal
           where ne.sequencial_nota_entrada = p_sequencial_nota
             and i.codigo_material = p_codigo_material
             and i.cod_cta_item is not null
           order by i.numero_item
           limit 1) x
$$;
grant execute on function tresk_fis.conta_contabil_item(numeric, numeric) to tresk_user;
