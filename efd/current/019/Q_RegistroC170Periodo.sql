-- C170 of every document of the period's C100 list (pg_temp.efd_c100, made by the run from
-- Q_RegistroC100), in document order (efd_ordem, the last column), each document's rows as
-- Q_RegistroC170 gives them for it alone.
select 'C170' reg,
       cast(row_number() over (partition by i.efd_ordem order by i.efd_ordem, i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(md.descr_compl, ' ') descr_compl,
       tresk.decimal_com_virgula(i.quantidade, 5) qtd,
       coalesce(trim(i.unidade_medida), ' ') unid,
       tresk.decimal_truncado_com_virgula(i.valor_item, 2) vl_item,
       tresk.decimal_com_virgula(i.valor_desconto, 2) vl_desc,
       cast(coalesce(i.ind_mov, 1) as text) ind_mov,
       tresk.zeros_a_esquerda(i.cst_icms, 3) cst_icms,
       i.cfop_texto cfop,
       i.cfop_texto cod_nat,
       tresk.decimal_com_virgula(case when i.monofasica <> 0 then 0 else i.base_calculo_icms end, 2) vl_bc_icms,
       tresk.decimal_com_virgula(i.aliquota_icms, 2) aliq_icms,
       tresk.decimal_com_virgula(case when i.entrada and i.monofasica <> 0 then 0 else i.valor_icms end, 2) vl_icms,
       tresk.decimal_com_virgula(case when i.monofasica <> 0 then 0 else i.base_calculo_icms_st end, 2) vl_bc_icms_st,
       tresk.decimal_com_virgula(i.aliquota_icms_st, 2) aliq_st,
       tresk.decimal_com_virgula(case when coalesce(i.base_calculo_icms_st, 0) = 0 then 0
                                  when not i.entrada and i.monofasica <> 0 then 0
                                  else i.valor_icms_st end, 2) vl_icms_st,
       '0' ind_apur,
       tresk.zeros_a_esquerda(i.cst_ipi, 2) cst_ipi,
       ' ' cod_enq,
       tresk.decimal_com_virgula(i.base_calculo_ipi, 2) vl_bc_ipi,
       tresk.decimal_com_virgula(i.aliquota_ipi, 2) aliq_ipi,
       tresk.decimal_com_virgula(i.vlr_ipi_item, 2) vl_ipi,
       tresk.zeros_a_esquerda(i.cst_pis, 2) cst_pis,
       tresk.decimal_com_virgula(i.base_calculo_pis, 2) vl_bc_pis,
       tresk.decimal_com_virgula(i.aliquota_pis, 4) aliq_pis,
       ' ' quant_bc_pis,
       ' ' aliq_pis_quant,
       tresk.decimal_com_virgula(i.valor_pis, 2) vl_pis,
       tresk.zeros_a_esquerda(i.cst_cofins, 2) cst_cofins,
       tresk.decimal_com_virgula(i.base_calculo_cofins, 2) vl_bc_cofins,
       tresk.decimal_com_virgula(i.aliquota_cofins, 4) aliq_cofins,
       ' ' quant_bc_cofins,
       ' ' aliq_cofins_quant,
       tresk.decimal_com_virgula(i.valor_cofins, 2) vl_cofins,
       coalesce(i.cod_cta_item, ' ') cod_cta,
       '0,00' vl_abat_nt,
       -- not written
       i.quantidade,
       i.id_item_nota,
       i.efd_ordem
  from (select d.efd_ordem, false entrada, s.numero_item, s.id_item_nota,
               coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)) cod_item,
               -- padded once for both fields that write it
               tresk.zeros_a_esquerda(trunc(s.cfop), 4) cfop_texto,
--#include ItensSaidasC170
          join pg_temp.efd_c100 d on d.id_nota_fiscal = s.id_nota_fiscal
         where true
           and s.cod_sit not in ('02', '03', '04', '05')
           and s.geraregistroitem = 1
        union all
        select d.efd_ordem, true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
               tresk.zeros_a_esquerda(trunc(e.cfop), 4),
--#include ItensEntradasC170
          join pg_temp.efd_c100 d on d.id_nota_fiscal = e.id_nota_fiscal
         where true
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
--#include DescricaoDoMaterialC170
 where i.quantidade > 0
 order by i.efd_ordem, i.numero_item, i.id_item_nota
