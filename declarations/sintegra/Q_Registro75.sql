-- Record 75, products of the document items whose category switches record 75 on (cancelled and
-- denied documents out) and, when record 74 was written with rows, of the inventory: one line
-- per product code with the largest NCM, description, unit and rates and the summed ST base. CAMPO06 is folded to one line by the run; CAMPO06_1 stands in for it
-- when blank. An item without a product is named by its material, as in record 54.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, fontes as (
  select coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)) codigo_produto,
         max(v.ncm) ncm,
         case when coalesce(m.tipo_material, 'P') = 'M' then m.nome
              else coalesce(p.descricao_faturamento, v.descricao) end descricao,
         max(v.unidade_medida) unidade,
         coalesce(v.aliquota_ipi, 0) ipi, coalesce(v.aliquota_icms, 0) icms,
         coalesce(v.aliquota_reducao_icms, 0) reducao, 0::numeric base_st
    from tresk_fis.v_nota_saida_icms v
    cross join par
    left join tresk_mat.material m on m.codigo_material = v.codigo_material
    left join tresk_ven.produto p on p.codigo_produto = v.codigo_produto
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_75 = 1 and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, 0) = 'I'
     and v.situacao_nfe not in ('C', 'G')
   group by coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)),
            case when coalesce(m.tipo_material, 'P') = 'M' then m.nome
                 else coalesce(p.descricao_faturamento, v.descricao) end,
            coalesce(v.aliquota_ipi, 0), coalesce(v.aliquota_icms, 0), coalesce(v.aliquota_reducao_icms, 0)
  union all
  select coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)), max(v.ncm), v.descricao,
         max(v.unidade_medida),
         coalesce(v.aliquota_ipi, 0), coalesce(v.aliquota_icms, 0), coalesce(v.aliquota_reducao_icms, 0),
         sum(coalesce(v.base_calculo_icms_st, 0))
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_75 = 1 and tresk_fis.sintegra_tipo_item(v.finalidade_emissao, v.nota_complemento) in ('I', 'L', 'E', 'A')
     and v.situacao_nfe not in ('C', 'G')
     and (par.grf <> 1 or v.registro_88_grf = 1)
   group by coalesce(v.codigo_produto, 'M' || cast(v.codigo_material as text)), v.descricao, coalesce(v.aliquota_ipi, 0), coalesce(v.aliquota_icms, 0),
            coalesce(v.aliquota_reducao_icms, 0)
  union all
  select p.codigo_produto, cf.codigo_ncm, p.descricao, p.codigo_unidade_medida, 0, 0, 0, 0
    from tresk_ven.produto p
    join tresk_mat.material m on m.codigo_material = p.codigo_material
    left join tresk_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = m.id_classificacao_fiscal
   where cast(:registro_74 as text) = 'S'
     and exists (select 1 from grupo g
                  where tresk_mat.estoque_atual(m.codigo_material, cast(:data_base as date), g.codigo_empresa) > 0)
), formatadas as (
  select distinct
         rpad(coalesce(f.codigo_produto, ''), 14) produto,
         rpad(coalesce(f.ncm, ''), 8) ncm,
         rpad(coalesce(f.descricao, ''), 53) descricao,
         rpad(coalesce(f.unidade, ''), 6) unidade,
         tresk_fis.sintegra_decimais(f.ipi, 5, 2) ipi,
         tresk_fis.sintegra_decimais(f.icms, 4, 2) icms,
         tresk_fis.sintegra_decimais(f.reducao, 5, 2) reducao,
         f.base_st
    from fontes f
)
select '75' campo01,
       tresk_fis.sintegra_data(par.ini) campo02,
       tresk_fis.sintegra_data(par.fim) campo03,
       f.produto campo04,
       max(f.ncm) campo05,
       max(f.descricao) campo06,
       max(f.descricao) campo06_1,
       max(f.unidade) campo07,
       max(f.ipi) campo08,
       max(f.icms) campo09,
       max(f.reducao) campo10,
       tresk_fis.sintegra_decimais(sum(f.base_st), 13, 2) campo11
  from formatadas f, par
 group by f.produto, par.ini, par.fim
 order by cast(tresk.so_numero(f.produto) as numeric) nulls first, f.produto
