-- The columns of a note item as record 0200 declares it, the product code prefixed by P
  select coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || i.id_item_nota) cod_item,
         coalesce(p.descricao, i.descricao) descr_item, p.codigo_barra cod_barra,
         coalesce(mt.codigo_unidade_medida, i.unidade_medida) unid_inv,
         case when p.sequencial_produto is not null then '04' when n.origem = 'FE' then '01' else '07' end tipo_padrao,
         mt.id_tipo_item_efd, coalesce(nullif(i.ncm, ''), cf.codigo_ncm, mt.codigo_ncm) ncm, mt.codigo_ex_ipi ex_ipi,
         mt.id_genero_item, mt.codigo_lst cod_lst, i.aliquota_icms, mt.codigo_material
    from tresk_nfe.nota_fiscal n
    join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
