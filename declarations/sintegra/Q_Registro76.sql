-- Record 76, communication (model 21) and telecommunication (model 22) invoices, summed per
-- document and then per participant, number, CFOP and rate. None in GRF mode.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf,
         case when v.modelo = '22' then 1 else 0 end tipo_registro_76, v.serie, v.documento, v.cfop,
         coalesce(v.aliquota_icms, 0) aliquota, v.situacao_nfe, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and coalesce(v.isenta_valor_contabil, 0) <> 1 and v.registro_76 = 1 and par.grf = 1
  union all
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf,
         case when v.modelo = '22' then 1 else 0 end, v.serie, v.documento, v.cfop,
         coalesce(v.aliquota_icms, 0), v.situacao_nfe, v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_76 = 1 and par.grf = 1
), documentos as (
  select uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
         situacao_nfe,
         sum(coalesce(valor_contabil, 0)) valor_contabil, sum(coalesce(base_calculo_icms, 0)) base,
         sum(coalesce(valor_icms, 0)) icms, sum(coalesce(valor_icms_isentas, 0)) isentas,
         sum(coalesce(valor_icms_outras, 0)) outras
    from linhas
   group by id_nota_fiscal, uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop,
            aliquota, situacao_nfe
), totais as (
  select uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
         situacao_nfe, sum(valor_contabil) valor_contabil, sum(base) base, sum(icms) icms, sum(isentas) isentas,
         sum(outras) outras
    from documentos
   group by uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
            situacao_nfe
)
select '76' campo01,
       tresk_fis.sintegra_cnpj(t.uf, t.cpf_cnpj) campo02,
       tresk_fis.sintegra_inscricao(t.uf, t.tipo_pessoa, t.rg_inscricao) campo03,
       case when t.tipo_registro_76 = 1 then '22' else '21' end campo04,
       rpad(tresk_fis.sintegra_serie_unica(t.serie), 2) campo05,
       tresk_fis.sintegra_subserie(t.serie) campo06,
       lpad(right(t.documento, 6), 10, '0') campo07,
       lpad(trunc(t.cfop)::text, 4, '0') campo08,
       '1' campo09,
       tresk_fis.sintegra_data(t.data) campo10,
       rpad(coalesce(t.uf, ''), 2) campo11,
       tresk_fis.sintegra_decimais(t.valor_contabil, 13, 2) campo12,
       tresk_fis.sintegra_decimais(t.base, 13, 2) campo13,
       tresk_fis.sintegra_decimais(t.icms, 12, 2) campo14,
       tresk_fis.sintegra_decimais(t.isentas, 12, 2) campo15,
       tresk_fis.sintegra_decimais(t.outras, 12, 2) campo16,
       lpad(round(t.aliquota)::text, 2, '0') campo17,
       tresk_fis.sintegra_situacao(t.situacao_nfe) campo18,
       count(*) over () registro76
  from totais t
 order by t.data, lpad(right(t.documento, 6), 10, '0')
