-- MT block ESTOQUE: stock by GIA class of the material's family, from every entry and exit of
-- the company up to the period end; initial = before the period, final = initial + the period.
-- A family classified for the company and also without company takes the company's row once.
--#include GrupoDaEmpresa
, itens as (
  select c.tipo classe, 1 sinal, v.data_saida_entrada < :data_inicial antes,
         coalesce(v.base_calculo_icms, 0) + coalesce(v.base_calculo_ipi, 0) tributada,
         coalesce(v.valor_icms_isentas, 0) + coalesce(v.valor_ipi_isentas, 0) isenta,
--#include OutrasDaEntradaNoEstoque
    from tresk_fis.v_nota_entrada_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join lateral (select g.tipo from tresk_fis.classificacao_material_gia g
                        where g.codigo_familia = m.codigo_familia
                          and (g.codigo_empresa = v.codigo_empresa or g.codigo_empresa is null)
                        order by g.codigo_empresa nulls last limit 1) c on true
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada <= :data_final
     and v.situacao_nfe not in ('C', 'G')
  union all
  select c.tipo, -1, v.data_emissao < :data_inicial,
         coalesce(v.base_calculo_icms, 0), coalesce(v.valor_icms_isentas, 0), coalesce(v.valor_icms_outras, 0)
    from tresk_fis.v_nota_saida_icms v
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join lateral (select g.tipo from tresk_fis.classificacao_material_gia g
                        where g.codigo_familia = m.codigo_familia
                          and (g.codigo_empresa = v.codigo_empresa or g.codigo_empresa is null)
                        order by g.codigo_empresa nulls last limit 1) c on true
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao <= :data_final
     and v.situacao_nfe not in ('C', 'G')
), medidas as (
  select count(*) > 0 tem_itens,
         sum(case when classe = 'PR' and antes then sinal * tributada else 0 end) pr_t_i,
         sum(case when classe = 'PR' and antes then sinal * isenta else 0 end) pr_i_i,
         sum(case when classe = 'PR' and antes then sinal * outras else 0 end) pr_o_i,
         sum(case when classe = 'ME' and antes then sinal * tributada else 0 end) me_t_i,
         sum(case when classe = 'ME' and antes then sinal * isenta else 0 end) me_i_i,
         sum(case when classe = 'ME' and antes then sinal * outras else 0 end) me_o_i,
         sum(case when classe = 'PA' and antes then sinal * tributada else 0 end) pa_t_i,
         sum(case when classe = 'PA' and antes then sinal * isenta else 0 end) pa_i_i,
         sum(case when classe = 'PA' and antes then sinal * outras else 0 end) pa_o_i,
         sum(case when classe = 'PE' and antes then sinal * tributada else 0 end) pe_t_i,
         sum(case when classe = 'PE' and antes then sinal * isenta else 0 end) pe_i_i,
         sum(case when classe = 'PE' and antes then sinal * outras else 0 end) pe_o_i,
         sum(case when classe = 'MC' and antes then sinal * outras else 0 end) mc_o_i,
         sum(case when classe = 'BA' and antes then sinal * outras else 0 end) ba_o_i,
         sum(case when classe = 'PR' then sinal * tributada else 0 end) pr_t_f,
         sum(case when classe = 'PR' then sinal * isenta else 0 end) pr_i_f,
         sum(case when classe = 'PR' then sinal * outras else 0 end) pr_o_f,
         sum(case when classe = 'ME' then sinal * tributada else 0 end) me_t_f,
         sum(case when classe = 'ME' then sinal * isenta else 0 end) me_i_f,
         sum(case when classe = 'ME' then sinal * outras else 0 end) me_o_f,
         sum(case when classe = 'PA' then sinal * tributada else 0 end) pa_t_f,
         sum(case when classe = 'PA' then sinal * isenta else 0 end) pa_i_f,
         sum(case when classe = 'PA' then sinal * outras else 0 end) pa_o_f,
         sum(case when classe = 'PE' then sinal * tributada else 0 end) pe_t_f,
         sum(case when classe = 'PE' then sinal * isenta else 0 end) pe_i_f,
         sum(case when classe = 'PE' then sinal * outras else 0 end) pe_o_f,
         sum(case when classe = 'MC' then sinal * outras else 0 end) mc_o_f,
         sum(case when classe = 'BA' then sinal * outras else 0 end) ba_o_f
    from itens
), v as (
  -- No item at all up to the period end leaves every element empty.
  select case when tem_itens then 1 end k, m.* from medidas m
)
select ' <ESTOQUE>' campo_00,
       '  <INICIAL>' campo_01,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaTributada', case when k = 1 then tresk_fis.gia_valor_xml(pr_t_i) end) campo_02,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pr_i_i) end) campo_03,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaOutras', case when k = 1 then tresk_fis.gia_valor_xml(pr_o_i) end) campo_04,
       tresk_fis.gia_xml(3, 'valrMercadoriaTributada', case when k = 1 then tresk_fis.gia_valor_xml(me_t_i) end) campo_05,
       tresk_fis.gia_xml(3, 'valrMercadoriaIsenta', case when k = 1 then tresk_fis.gia_valor_xml(me_i_i) end) campo_06,
       tresk_fis.gia_xml(3, 'valrMercadoriaOutras', case when k = 1 then tresk_fis.gia_valor_xml(me_o_i) end) campo_07,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosTributada', case when k = 1 then tresk_fis.gia_valor_xml(pa_t_i) end) campo_08,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pa_i_i) end) campo_09,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosOutras', case when k = 1 then tresk_fis.gia_valor_xml(pa_o_i) end) campo_10,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoTributada', case when k = 1 then tresk_fis.gia_valor_xml(pe_t_i) end) campo_11,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pe_i_i) end) campo_12,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoOutras', case when k = 1 then tresk_fis.gia_valor_xml(pe_o_i) end) campo_13,
       tresk_fis.gia_xml(3, 'valrMaterialConsumoOutras', case when k = 1 then tresk_fis.gia_valor_xml(mc_o_i) end) campo_14,
       tresk_fis.gia_xml(3, 'valrBensAtivoOutras', case when k = 1 then tresk_fis.gia_valor_xml(ba_o_i) end) campo_15,
       tresk_fis.gia_xml(3, 'valrEstoqueTerceirosOutras', case when k = 1 then '0.00' end) campo_16,
       '  </INICIAL>' campo_17,
       '  <FINAL>' campo_18,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaTributada', case when k = 1 then tresk_fis.gia_valor_xml(pr_t_f) end) campo_19,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pr_i_f) end) campo_20,
       tresk_fis.gia_xml(3, 'valrMateriaPrimaOutras', case when k = 1 then tresk_fis.gia_valor_xml(pr_o_f) end) campo_21,
       tresk_fis.gia_xml(3, 'valrMercadoriaTributada', case when k = 1 then tresk_fis.gia_valor_xml(me_t_f) end) campo_22,
       tresk_fis.gia_xml(3, 'valrMercadoriaIsenta', case when k = 1 then tresk_fis.gia_valor_xml(me_i_f) end) campo_23,
       tresk_fis.gia_xml(3, 'valrMercadoriaOutras', case when k = 1 then tresk_fis.gia_valor_xml(me_o_f) end) campo_24,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosTributada', case when k = 1 then tresk_fis.gia_valor_xml(pa_t_f) end) campo_25,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pa_i_f) end) campo_26,
       tresk_fis.gia_xml(3, 'valrProdutosAcabadosOutras', case when k = 1 then tresk_fis.gia_valor_xml(pa_o_f) end) campo_27,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoTributada', case when k = 1 then tresk_fis.gia_valor_xml(pe_t_f) end) campo_28,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoIsenta', case when k = 1 then tresk_fis.gia_valor_xml(pe_i_f) end) campo_29,
       tresk_fis.gia_xml(3, 'valrProdutosElaboracaoOutras', case when k = 1 then tresk_fis.gia_valor_xml(pe_o_f) end) campo_30,
       tresk_fis.gia_xml(3, 'valrMaterialConsumoOutras', case when k = 1 then tresk_fis.gia_valor_xml(mc_o_f) end) campo_31,
       tresk_fis.gia_xml(3, 'valrBensAtivoOutras', case when k = 1 then tresk_fis.gia_valor_xml(ba_o_f) end) campo_32,
       tresk_fis.gia_xml(3, 'valrEstoqueTerceirosOutras', case when k = 1 then '0.00' end) campo_33,
       '  </FINAL>' campo_34,
       ' </ESTOQUE>' campo_35
  from v
