-- Record 50, totals per document, CFOP and rate of exits and entries (cancelled, denied and voided
-- ones included: the views give them zero amounts). In GRF mode only the GRF entries count.
-- Issuer, model and situation in the codes of the Convênio's manual, from what the document
-- stores (as the EFD reads it: its issuer, its model, its situation code), as every record that
-- repeats them takes them.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf, v.especie, v.serie,
         v.modelo, v.documento, trunc(v.cfop) cfop, coalesce(v.aliquota_icms, 0) aliquota, v.situacao_nfe,
         v.emitente, v.cod_sit,
         v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_50 = 1
  union all
  select v.id_nota_fiscal, v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.especie, v.serie,
         v.modelo, v.documento, trunc(v.cfop), coalesce(v.aliquota_icms, 0), v.situacao_nfe,
         v.emitente, v.cod_sit,
         v.valor_contabil, v.base_calculo_icms, v.valor_icms, v.valor_icms_isentas, v.valor_icms_outras
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_50 = 1
     and (par.grf <> 1 or v.registro_88_grf = 1)
), documentos as (
  select id_nota_fiscal, tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, especie, serie, modelo, documento, cfop,
         aliquota, situacao_nfe, emitente, cod_sit,
         sum(coalesce(valor_contabil, 0)) valor_contabil, sum(coalesce(base_calculo_icms, 0)) base_calculo_icms,
         sum(coalesce(valor_icms, 0)) valor_icms, sum(coalesce(valor_icms_isentas, 0)) isentas,
         sum(coalesce(valor_icms_outras, 0)) outras
    from linhas
   group by id_nota_fiscal, tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, especie, serie, modelo, documento, cfop,
            aliquota, situacao_nfe, emitente, cod_sit
)
select '50' campo01,
       coalesce(tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj),
                case when d.tipo_pessoa = 'F' then '00000000000000' end) campo02,
       rpad(btrim(coalesce(tresk.retira_espacos_enter(
              tresk_fis.sintegra_inscricao_texto(d.uf, d.tipo_pessoa, d.rg_inscricao)), '')), 14) campo03,
       tresk_fis.sintegra_data(d.data) campo04,
       rpad(coalesce(d.uf, ''), 2) campo05,
       codigo.modelo campo06,
       tresk_fis.sintegra_serie(d.serie) campo07,
       tresk_fis.sintegra_numero(d.documento) campo08,
       lpad(d.cfop::text, 4, '0') campo09,
       codigo.emitente campo10,
       tresk_fis.sintegra_valor(abs(d.valor_contabil), 13) campo11,
       tresk_fis.sintegra_valor(d.base_calculo_icms, 13) campo12,
       tresk_fis.sintegra_valor(d.valor_icms, 13) campo13,
       tresk_fis.sintegra_valor(d.isentas, 13) campo14,
       tresk_fis.sintegra_valor(d.outras, 13) campo15,
       tresk_fis.sintegra_aliquota(d.aliquota) campo16,
       codigo.situacao campo17,
       count(*) over () registro50
  from documentos d
--#include CodigosDoDocumento
 order by d.data, tresk_fis.sintegra_serie(d.serie), tresk_fis.sintegra_numero(d.documento), d.cfop::text, d.cfop,
          d.aliquota
