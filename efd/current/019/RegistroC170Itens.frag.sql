select 'C170' reg,
       cast(row_number() over (order by i.numero_item, i.id_item_nota) as text) num_item,
       coalesce(i.cod_item, ' ') cod_item,
       coalesce(trim(tresk.tira_acento(translate(coalesce(p.descricao, m.nome), chr(13) || chr(10) || chr(9), ''))), ' ') descr_compl,
       replace(to_char(i.quantidade, 'FM9999999999999990.00000'), '.', ',') qtd,
       coalesce(trim(i.unidade_medida), ' ') unid,
       replace(to_char(trunc(i.valor_item, 2), 'FM9999999999999990.00'), '.', ',') vl_item,
       replace(to_char(round(i.valor_desconto, 2), 'FM9999999999999990.00'), '.', ',') vl_desc,
       cast(coalesce(i.ind_mov, 1) as text) ind_mov,
       trim(to_char(i.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(i.cfop), '0000')) cfop,
       trim(to_char(trunc(i.cfop), '0000')) cod_nat,
--#include BaseIcmsC170
       replace(to_char(round(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
--#include IcmsEBaseStC170
       replace(to_char(round(i.aliquota_icms_st, 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(round(case when coalesce(i.base_calculo_icms_st, 0) = 0 then 0
--#include StMonofasicaC170
                                  else i.valor_icms_st end, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       '0' ind_apur,
       trim(to_char(i.cst_ipi, '00')) cst_ipi,
       ' ' cod_enq,
       replace(to_char(round(i.base_calculo_ipi, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_ipi,
       replace(to_char(round(i.aliquota_ipi, 2), 'FM9999999999999990.00'), '.', ',') aliq_ipi,
       replace(to_char(round(i.vlr_ipi_item, 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       trim(to_char(i.cst_pis, '00')) cst_pis,
       replace(to_char(round(i.base_calculo_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_pis,
       replace(to_char(round(i.aliquota_pis, 4), 'FM9999999999999990.0000'), '.', ',') aliq_pis,
       ' ' quant_bc_pis,
       ' ' aliq_pis_quant,
       replace(to_char(round(i.valor_pis, 2), 'FM9999999999999990.00'), '.', ',') vl_pis,
       trim(to_char(i.cst_cofins, '00')) cst_cofins,
       replace(to_char(round(i.base_calculo_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_cofins,
       replace(to_char(round(i.aliquota_cofins, 4), 'FM9999999999999990.0000'), '.', ',') aliq_cofins,
       ' ' quant_bc_cofins,
       ' ' aliq_cofins_quant,
       replace(to_char(round(i.valor_cofins, 2), 'FM9999999999999990.00'), '.', ',') vl_cofins,
       coalesce(i.cod_cta_item, ' ') cod_cta,
       '0,00' vl_abat_nt,
       -- not written
       i.quantidade,
       i.id_item_nota
--#include CodItemDaSaidaC170
               trunc(s.quantidade, 3) quantidade, s.unidade_medida,
               coalesce(s.total_item, 0) + coalesce(s.valor_frete, 0) valor_item,
               s.valor_desconto, s.ind_mov, s.cst_icms, s.cfop, s.base_calculo_icms, s.aliquota_icms, s.valor_icms,
               s.base_calculo_icms_st, s.aliquota_icms_st, s.valor_icms_st, s.cst_ipi, s.base_calculo_ipi,
               s.aliquota_ipi, s.vlr_ipi_item, s.cst_pis, s.base_calculo_pis, s.aliquota_pis, s.valor_pis,
               s.cst_cofins, s.base_calculo_cofins, s.aliquota_cofins, s.valor_cofins, s.cod_cta_item,
               coalesce(s.registro_c100_monofasica, 0) monofasica, s.codigo_material
          from pg_temp.efd_nota_saida s
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and s.cod_sit not in ('02', '03', '04', '05')
           and s.geraregistroitem = 1
        union all
        select true, e.numero_item, e.id_item_nota, coalesce(e.codigo_produto, 'M' || cast(e.codigo_material as text)),
               trunc(e.quantidade, 3), e.unidade_medida,
               e.total_item,
               e.valor_desconto, e.ind_mov, e.cst_icms, e.cfop, e.base_calculo_icms, e.aliquota_icms, e.valor_icms,
               e.base_calculo_icms_st, e.aliquota_icms_st, e.valor_icms_st, e.cst_ipi, e.base_calculo_ipi,
               e.aliquota_ipi, e.vlr_ipi_item, e.cst_pis, coalesce(e.base_calculo_pis, 0), e.aliquota_pis,
               coalesce(e.valor_pis, 0), e.cst_cofins, coalesce(e.base_calculo_cofins, 0), e.aliquota_cofins,
               coalesce(e.valor_cofins, 0), e.cod_cta_item,
               coalesce(e.registro_c100_monofasica, 0), e.codigo_material
          from pg_temp.efd_nota_entrada e
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
  left join tresk_mat.material m on m.codigo_material = i.codigo_material
  -- the description is the material's main product's, else the material's name
  left join lateral (select p.descricao from tresk_ven.produto p
                      where p.codigo_material = m.codigo_material and p.principal = 1
                      order by p.sequencial_produto
                      limit 1) p on true
 where i.quantidade > 0
 order by i.numero_item, i.id_item_nota
