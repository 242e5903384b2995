--#include ItensDoPeriodo
  union all
  -- inventory materials (key 6)
  select 13, m.codigo_material, 0, null, m.codigo_material, 'M' || m.codigo_material
    from tresk_mat.material m
   where m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)
  union all
  -- inventory products (key 10): main products of goods
  select 14, m.codigo_material, 0, null, m.codigo_material, p.codigo_produto
    from tresk_ven.produto p
    join tresk_mat.material m on m.codigo_material = p.codigo_material
   where m.tipo_material = 'P'
     and p.principal = 1
     and p.codigo_produto in (select trim(k.caracter) from tresk.clausula_in k where k.chave = 10)
),
-- The first source row of each item code, found on the keys alone: the array compares as
-- (selecao, ordem, item), and no two source rows share those three with another material.
-- Grouped on the code's bytes: the same groups, cheaper to compare.
primeiros as (
  select f.cod_item collate "C" collate "default" cod_item,
         min(array[f.selecao, f.ordem, f.item, f.codigo_material]) chave
    from fontes f
   group by f.cod_item collate "C"
),
-- Its descriptive values: a document's item row (one per item in the views) or the inventory's
-- material or product.
itens as (
  select f.cod_item, f.chave[4] codigo_material, d.descricao, d.unidade, d.ncm, d.aliquota, d.cest
    from primeiros f
   cross join lateral (
         select v.descricao, v.unidade_medida unidade, v.ncm, v.aliquota_icms aliquota, v.cest
           from tresk_fis.v_nota_entrada_icms v
          where f.chave[1] in (1, 2, 4, 8, 9, 11, 15)
            and v.id_item_nota = f.chave[3]
         union all
         select v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
           from tresk_fis.v_nota_saida_icms v
          where f.chave[1] in (3, 5, 6, 7, 10, 12)
            and v.id_item_nota = f.chave[3]
         union all
         select m.nome, m.codigo_unidade_medida, m.codigo_ncm, trunc(m.aliquota_icms_interno, 2), m.codigo_cest
           from tresk_mat.material m
          where f.chave[1] = 13
            and m.codigo_material = f.chave[2]
         union all
         select m.nome, m.codigo_unidade_medida, p.codigo_ncm, trunc(m.aliquota_icms_interno, 2), m.codigo_cest
           from tresk_ven.produto p
           join tresk_mat.material m on m.codigo_material = p.codigo_material
          where f.chave[1] = 14
            and p.codigo_produto = f.cod_item) d
),
completos as (
  select i.cod_item,
         i.codigo_material,
         coalesce(p.descricao, m.nome, i.descricao) descricao,
         p.codigo_barra,
--#include UnidadeDoItem0200
         coalesce(t.codigo_tipo_efd, case when p.sequencial_produto is null then '07' else '04' end) tipo_item,
         tresk.so_numero(coalesce(nullif(trim(i.ncm), ''), p.codigo_ncm, m.codigo_ncm)) ncm,
         m.codigo_ex_ipi,
         g.codigo codigo_genero,
         m.codigo_lst,
         coalesce(m.aliquota_icms_interno, i.aliquota) aliquota,
         i.cest
    from itens i
    left join tresk_mat.material m on m.codigo_material = i.codigo_material
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_fis.genero_item g on g.id_genero_item = m.id_genero_item
)
select '0200' reg,
       c.cod_item,
       coalesce(substr(trim(tresk.tira_acento(translate(c.descricao, chr(13) || chr(10) || chr(9), ''))), 1, 250), ' ') descr_item,
       coalesce(substr(tresk.retira_espacos(c.codigo_barra), 1, 250), ' ') cod_barra,
       ' ' cod_ant_item,
       coalesce(substr(tresk.retira_espacos(c.unidade), 1, 6), ' ') unid_inv,
       c.tipo_item,
       coalesce(nullif(substr(trim(replace(replace(
                  case when c.ncm is not null then lpad(c.ncm, 8, '0')
                       when c.tipo_item not in ('07', '08', '09', '10', '99')
                       then 'I' || coalesce(cast(c.codigo_material as text), tresk.tira_acento(c.descricao))
                  end, '.', ''), ' ', '')), 1, 8), '99999999'), ' ') cod_ncm,
       coalesce(substr(c.codigo_ex_ipi, 1, 3), ' ') ex_ipi,
       coalesce(substr(coalesce(c.codigo_genero, substr(lpad(c.ncm, 8, '0'), 1, 2)), 1, 2), ' ') cod_gen,
       coalesce(substr(c.codigo_lst, 1, 4), ' ') cod_lst,
       coalesce(replace(to_char(trunc(c.aliquota, 2), 'FM9999999999999990.00'), '.', ','), ' ') aliq_icms,
       coalesce(case when (select x.inicio_vigencia_codigo_cest from tresk.config_tresk x) <= :data_inicial
--#include CestDoItem0200
       c.codigo_material
  from completos c
 order by c.cod_item collate "C"
