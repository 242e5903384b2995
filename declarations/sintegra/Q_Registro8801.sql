-- Record 88-01 (Mato Grosso do Sul), entries by item. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
select '88' campo01, '01' campo02,
       to_char(v.data_saida_entrada, 'YYYYMM') campo03,
       'E' campo04,
       rpad(coalesce(v.descricao, ''), 49) campo05,
       lpad(coalesce(trunc(v.cfop), 0)::text, 4, '0') campo06,
       rpad(coalesce(v.uf, ''), 2) campo07,
       rpad(coalesce(v.unidade_medida, ''), 6) campo08,
       tresk_fis.sintegra_decimais(coalesce(v.quantidade, 0), 11, 3) campo09,
       tresk_fis.sintegra_decimais(coalesce(v.valor_contabil, 0), 13, 2) campo10,
       tresk_fis.sintegra_decimais(coalesce(v.base_calculo_icms, 0), 13, 2) campo11,
       tresk_fis.sintegra_decimais(coalesce(v.valor_icms, 0), 13, 2) campo12,
       tresk_fis.sintegra_decimais(coalesce(v.aliquota_icms, 0), 4, 2) campo13
  from tresk_fis.v_nota_entrada_icms v
  cross join par
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = v.categoria and c.registro_88 = 1
 where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
   and par.grf = 1
   and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, v.nota_complemento) in ('I', 'L', 'E', 'A')
 order by 5, 8, 6, 9
