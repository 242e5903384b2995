-- The items of the period's documents (exits as products, entries as materials) and of the
-- inventory (key 10), one row per item code.
with itens as (
  select coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || i.id_item_nota) cod_item,
         coalesce(p.descricao, i.descricao) descr_item, p.codigo_barra cod_barra,
         coalesce(mt.codigo_unidade_medida, i.unidade_medida) unid_inv,
         case when p.sequencial_produto is not null then '04' when n.origem = 'FE' then '01' else '07' end tipo_padrao,
         mt.id_tipo_item_efd, coalesce(nullif(i.ncm, ''), mt.codigo_ncm) ncm, mt.codigo_ex_ipi ex_ipi,
         mt.id_genero_item, mt.codigo_lst cod_lst, i.aliquota_icms, mt.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
    left join tresk_mat.material mt on mt.codigo_material = p.codigo_material
   where n.tipo_documento = 1 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select coalesce('M' || mt.codigo_material, 'M' || i.codigo_produto),
         coalesce(mt.nome, i.descricao), null,
         coalesce(mt.codigo_unidade_medida, i.unidade_medida),
         case when n.origem = 'FE' then '01' else '07' end,
         mt.id_tipo_item_efd, coalesce(nullif(i.ncm, ''), mt.codigo_ncm), mt.codigo_ex_ipi,
         mt.id_genero_item, mt.codigo_lst, i.aliquota_icms, mt.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
    join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
    left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = c.id_modelo_documento_efd
    left join tresk_mat.material mt on mt.codigo_material = i.codigo_material
   where n.tipo_documento = 0 and c.livro_fiscal = 1 and c.efd_registro0200 = 1 and c.efd_registroc100 = 1
     and c.efd_registroc170 = 1
     and coalesce(n.situacao, ' ') not in ('C', 'G')
     and (case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end <> '55'
          or n.emitente = 1)
     and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
     and n.data_saida_entrada is not null
     and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
         between cast(:data_inicial as date) and cast(:data_final as date)
  union all
  select 'P' || p.codigo_produto, p.descricao, p.codigo_barra, mt.codigo_unidade_medida, '04',
         mt.id_tipo_item_efd, coalesce(p.codigo_ncm, mt.codigo_ncm), mt.codigo_ex_ipi, mt.id_genero_item,
         mt.codigo_lst, mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_ven.produto p on 'P' || p.codigo_produto = k.caracter
    join tresk_mat.material mt on mt.codigo_material = p.codigo_material
   where k.chave = 10
  union all
  select 'M' || mt.codigo_material, mt.nome, null, mt.codigo_unidade_medida, '07',
         mt.id_tipo_item_efd, mt.codigo_ncm, mt.codigo_ex_ipi, mt.id_genero_item, mt.codigo_lst,
         mt.aliquota_icms_interno, mt.codigo_material
    from tresk.clausula_in k
    join tresk_mat.material mt on 'M' || mt.codigo_material = k.caracter
   where k.chave = 10
),
agrupados as (
  select cod_item, min(descr_item) descr_item, min(cod_barra) cod_barra, min(unid_inv) unid_inv,
         min(tipo_padrao) tipo_padrao, min(id_tipo_item_efd) id_tipo_item_efd, max(ncm) ncm, min(ex_ipi) ex_ipi,
         min(id_genero_item) id_genero_item, min(cod_lst) cod_lst, max(aliquota_icms) aliquota_icms,
         min(codigo_material) codigo_material
    from itens group by cod_item
)
select /*PRG# 8424*/ '0200' reg,
       a.cod_item,
       case when cast(:cod_ver as text) = '002' then trim(a.descr_item) else tresk.retira_espacos(a.descr_item) end descr_item,
       a.cod_barra,
       trim(a.unid_inv) unid_inv,
       coalesce(t.codigo_tipo_efd, a.tipo_padrao) tipo_item,
       case when nullif(replace(a.ncm, '.', ''), '') is not null
            then lpad(replace(a.ncm, '.', ''), 8, '0') end cod_ncm,
       a.ex_ipi,
       g.codigo cod_gen,
       a.cod_lst,
       replace(to_char(trunc(coalesce(a.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       a.codigo_material
  from agrupados a
  left join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = a.id_tipo_item_efd
  left join tresk_fis.genero_item g on g.id_genero_item = a.id_genero_item
 order by a.cod_item collate "C"
