-- DIFAL of the period's entries that the C197 records adjust, per revenue code and obligation
-- of the company's book parameters.
select lv.codigo_receita_difal, lv.id_tabela_obrigacao_difal,
       sum(trunc(coalesce(v.valor_icms_diferencial, 0), 2)) as vl_icms
  from tresk_fis.v_nota_entrada_icms v
  join tresk_mat.categoria_nota_entrada c on v.categoria = c.sequencial_categoria_entrada
  join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
  join tresk_fis.apuracao_icms a on a.codigo_empresa = e.codigo_empresa
  left join tresk_fis.parametro_livros lv on lv.codigo_empresa = e.codigo_empresa
  left join tresk_fis.tabela_obrigacao_icms ob on ob.id_tabela_obrigacao_icms = lv.id_tabela_obrigacao_difal
 where a.id_apuracao_icms = :id_apuracao_icms
   and e.gerar_registro_c197 = 1
   and v.cod_sit not in ('02', '03', '04', '05')
   and v.diferencial_aliquota_icms > 0
   and substr(trim(coalesce(nullif(trim(v.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), 3, 1) = '7'
   and substr(trim(coalesce(nullif(trim(v.cod_ajuste_difal), ''), c.codigo_ajuste_dif_aliquota)), 4, 1) = '0'
   and v.data_saida_entrada between a.data_inicial and a.data_final
 group by lv.codigo_receita_difal, lv.id_tabela_obrigacao_difal
