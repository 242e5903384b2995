-- The items of one document (exits as products, entries as materials), with a quantity.
with d as (
  select n.id_nota_fiscal, n.tipo_documento, n.emitente,
         case when trim(m.codigo) in ('01', '1B', '04', '55') then trim(m.codigo) else '55' end cod_mod,
         case when n.situacao = 'C' then '02' when n.situacao = 'G' and n.emitente = 0 then '04'
              when n.finalidade_emissao = 2 then '06' else '00' end cod_sit
    from tresk_nfe.nota_fiscal n
    left join tresk_mat.categoria_nota_entrada ce on n.tipo_documento = 0 and ce.sequencial_categoria_entrada = n.categoria
    left join tresk_ven.categoria_pedido cs on n.tipo_documento = 1 and cs.sequencial_categoria_pedido = n.categoria
    left join tresk_fis.modelo_documento_efd m
           on m.id_modelo_documento_efd = coalesce(ce.id_modelo_documento_efd, cs.id_modelo_documento_efd)
   where n.id_nota_fiscal = :id_nota_fiscal
     and coalesce(ce.efd_registroc170, cs.efd_registroc170) = 1
     and coalesce(ce.livro_fiscal, cs.livro_fiscal) = 1
),
i as (
  select it.*, d.tipo_documento,
         case when d.tipo_documento = 1
              then coalesce('P' || p.codigo_produto, 'P' || it.codigo_produto || '-' || it.id_item_nota)
              else coalesce('M' || mt.codigo_material, 'M' || it.codigo_produto) end cod_item,
         case when d.tipo_documento = 1 then coalesce(p.descricao, it.descricao)
              else coalesce(mt.nome, it.descricao) end descr
    from d
    join tresk_nfe.item_nota it on it.id_nota_fiscal = d.id_nota_fiscal
    left join tresk_ven.produto p on d.tipo_documento = 1 and p.codigo_produto = it.codigo_produto
    left join tresk_mat.material mt on d.tipo_documento = 0 and mt.codigo_material = it.codigo_material
   where d.cod_sit not in ('02', '03', '04', '05')
     and (d.cod_mod <> '55' or d.emitente = 1)
     and it.quantidade > 0
)
select /*PRG# 8424*/ 'C170' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       i.cod_item,
       case when cast(:cod_ver as text) = '002' then trim(i.descr)
            else trim(tresk.tira_acento(translate(i.descr, chr(13) || chr(10) || chr(9), ''))) end descr_compl,
       replace(to_char(trunc(i.quantidade, 3), 'FM9999999999999990.00000'), '.', ',') qtd,
       trim(i.unidade_medida) unid,
       replace(to_char(trunc(i.total_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(trunc(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       '1' ind_mov,
       lpad(cast(i.cst_icms as text), 3, '0') cst_icms,
       to_char(trunc(i.codigo_natureza_operacao), 'FM0000') cfop,
       case when cast(:cod_ver as text) = '002' then cast(i.codigo_natureza_operacao as text)
            else to_char(trunc(i.codigo_natureza_operacao), 'FM0000') end cod_nat,
       replace(to_char(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_apur,
       lpad(cast(i.cst_ipi as text), 2, '0') cst_ipi,
       replace(to_char(trunc(i.base_calculo_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(trunc(i.aliquota_ipi, 2), 'FM9999999999999990.00'), '.', ',') aliq_ipi,
       replace(to_char(trunc(i.valor_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       lpad(cast(i.cst_pis as text), 2, '0') cst_pis,
       replace(to_char(trunc(i.base_calculo_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_pis,
       replace(to_char(trunc(i.aliquota_pis, 2), 'FM9999999999999990.00'), '.', ',') aliq_pis,
       '0' quant_bc_pis,
       replace(to_char(trunc(i.aliquota_pis, 4), 'FM9999999999999990.0000'), '.', ',') aliq_pis1,
       replace(to_char(trunc(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       lpad(cast(i.cst_cofins as text), 2, '0') cst_cofins,
       replace(to_char(trunc(i.base_calculo_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_cofins,
       replace(to_char(trunc(i.aliquota_cofins, 2), 'FM9999999999999990.00'), '.', ',') aliq_cofins,
       '0' quant_bc_confins,
       replace(to_char(trunc(i.aliquota_cofins, 4), 'FM9999999999999990.0000'), '.', ',') aliq_cofins1,
       replace(to_char(trunc(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       i.id_item_nota
  from i
