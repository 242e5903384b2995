-- Record 88-02 (Mato Grosso do Sul), exits by item. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
select '88' campo01, '02' campo02,
       to_char(v.data_emissao, 'YYYYMM') campo03,
       'S' campo04,
       rpad(coalesce(v.descricao, ''), 50) campo05,
       lpad(coalesce(trunc(v.cfop), 0)::text, 4, '0') campo06,
       rpad(coalesce(v.unidade_medida, ''), 6) campo07,
       tresk_fis.sintegra_decimais(coalesce(v.quantidade, 0), 11, 3) campo08,
       'S' campo09,
       tresk_fis.sintegra_decimais(coalesce(v.valor_contabil, 0), 13, 2) campo10,
       tresk_fis.sintegra_decimais(coalesce(v.base_calculo_icms, 0), 13, 2) campo11,
       tresk_fis.sintegra_decimais(coalesce(v.valor_icms, 0), 13, 2) campo12,
       tresk_fis.sintegra_decimais(coalesce(v.aliquota_icms, 0), 4, 2) campo13
  from tresk_fis.v_nota_saida_icms v
  cross join par
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = v.categoria and c.registro_88 = 1
 where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
   and par.grf = 1
   and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, 0) in ('C', 'R', 'I')
 order by 5, 8, 6
