-- ICMS adjustments of a transport document: the rate difference of an entry whose company
-- declares D197 (in VL_ICMS or VL_OUTROS as the company counts it) and the FUNDERSUL of an exit
-- issued from March 2019 on.
select 'D197' reg, a.cod_aj, a.descr_compl_aj, a.cod_item, a.vl_bc_icms, a.aliq_icms, a.vl_icms, a.vl_outros
  from (select substr(coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
               ' ' descr_compl_aj,
               coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)) cod_item,
               replace(to_char(trunc(coalesce(v.base_calculo_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
               replace(to_char(trunc(coalesce(v.aliquota_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
               case when e.cons_dif_aliquota_d197 = 'I'
                    then replace(to_char(trunc(coalesce(v.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
                    else '0,00' end vl_icms,
               case when e.cons_dif_aliquota_d197 = 'O'
                    then replace(to_char(trunc(coalesce(v.valor_icms_diferencial, 0), 2), 'FM9999999999999990.00'), '.', ',')
                    else '0,00' end vl_outros
          from tresk_fis.v_nota_entrada_icms v
          join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = v.categoria
          join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.gerar_registro_d197 = 1
           and v.cod_sit not in ('02', '03', '04', '05')
           and v.diferencial_aliquota_icms > 0
           and coalesce(nullif(v.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
        union
        select 'SP90090104', ' ',
               coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)),
               '0,00', '0,00',
               replace(to_char(trunc(coalesce(v.valor_fundersul, 0), 2), 'FM9999999999999990.00'), '.', ','),
               '0,00'
          from tresk_fis.v_nota_saida_icms v
          join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = v.categoria
         where v.id_nota_fiscal = :ID_NOTA_FISCAL
           and v.valor_fundersul > 0
           and v.data_emissao >= date '2019-03-01') a
 order by a.cod_aj collate "C", a.cod_item collate "C"
