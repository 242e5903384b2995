-- Record 76, communication (model 21) and telecommunication (model 22) invoices, summed per
-- document and then per participant, number, CFOP and rate. None in GRF mode.
-- The situation is the document's record 50's.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf,
         case when v.modelo = '22' then 1 else 0 end tipo_registro_76, v.serie, v.documento, v.cfop,
         coalesce(v.aliquota_icms, 0) aliquota, v.situacao_nfe, v.modelo, v.especie, v.emitente, v.cod_sit,
         v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and coalesce(v.isenta_valor_contabil, 0) <> 1 and v.registro_76 = 1 and par.grf = 1
  union all
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf,
         case when v.modelo = '22' then 1 else 0 end, v.serie, v.documento, v.cfop,
         coalesce(v.aliquota_icms, 0), v.situacao_nfe, v.modelo, v.especie, v.emitente, v.cod_sit,
         v.valor_contabil, v.base_calculo_icms, v.valor_icms,
         v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_76 = 1 and par.grf = 1
), documentos as (
  select uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
         situacao_nfe, modelo, especie, emitente, cod_sit,
         sum(coalesce(valor_contabil, 0)) valor_contabil, sum(coalesce(base_calculo_icms, 0)) base,
         sum(coalesce(valor_icms, 0)) icms, sum(coalesce(valor_icms_isentas, 0)) isentas,
         sum(coalesce(valor_icms_outras, 0)) outras
    from linhas
   group by id_nota_fiscal, uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop,
            aliquota, situacao_nfe, modelo, especie, emitente, cod_sit
), totais as (
  select uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
         situacao_nfe, modelo, especie, emitente, cod_sit, sum(valor_contabil) valor_contabil, sum(base) base, sum(icms) icms, sum(isentas) isentas,
         sum(outras) outras
    from documentos
   group by uf, tipo_pessoa, cpf_cnpj, rg_inscricao, data, tipo_registro_76, serie, documento, cfop, aliquota,
            situacao_nfe, modelo, especie, emitente, cod_sit
)
select '76' campo01,
       tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
       tresk_fis.sintegra_inscricao(d.uf, d.tipo_pessoa, d.rg_inscricao) campo03,
       case when d.tipo_registro_76 = 1 then '22' else '21' end campo04,
       rpad(tresk_fis.sintegra_serie_unica(d.serie), 2) campo05,
       tresk_fis.sintegra_subserie(d.serie) campo06,
       lpad(right(d.documento, 6), 10, '0') campo07,
       lpad(trunc(d.cfop)::text, 4, '0') campo08,
       '1' campo09,
       tresk_fis.sintegra_data(d.data) campo10,
       rpad(coalesce(d.uf, ''), 2) campo11,
       tresk_fis.sintegra_decimais(d.valor_contabil, 13, 2) campo12,
       tresk_fis.sintegra_decimais(d.base, 13, 2) campo13,
       tresk_fis.sintegra_decimais(d.icms, 12, 2) campo14,
       tresk_fis.sintegra_decimais(d.isentas, 12, 2) campo15,
       tresk_fis.sintegra_decimais(d.outras, 12, 2) campo16,
       lpad(round(d.aliquota)::text, 2, '0') campo17,
       codigo.situacao campo18,
       count(*) over () registro76
  from totais d
--#include CodigosDoDocumento
 order by d.data, lpad(right(d.documento, 6), 10, '0')
