-- The saved inventory rows of a company (code as text), period and base date, as the
-- generator window shows and edits them.
select i.id_inventario_efd,
       i.empresa,
       i.data_inicial,
       i.data_final,
       i.data_base,
       i.cod_item,
       i.descricao,
       i.unid,
       i.qtd,
       i.vl_unit,
       coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) vl_item,
       case i.ind_prop when 1 then 'Próprio Posse de Terceiro' when 2 then 'Estoque de Terceiro' else 'Próprio' end "Tipo",
       e.nome nome_entidade_terceiro
  from tresk_fis.inventario_efd i
  left join tresk_ven.entidade e on e.id_entidade = i.cod_part
 where i.empresa = :empresa
   and i.data_inicial = :data_inicial
   and i.data_final = :data_final
   and i.data_base = :data_base
 order by i.cod_item collate "C", i.id_inventario_efd
