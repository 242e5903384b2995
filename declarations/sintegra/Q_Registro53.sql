-- Record 53, tax substitution per document and CFOP of the items with an ST base. None in GRF
-- mode (registro_88_grf is 0 then). Model, issuer and situation are the document's record 50's.
with par as (
  select cast(:data_inicial as date) ini, cast(:data_final as date) fim, nullif(cast(:uf as text), '') uf,
         cast(:saida as text) saida, cast(:entrada as text) entrada, cast(:registro_88_grf as integer) grf
),
--#include GrupoDaEmpresa
, linhas as (
  select v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_emissao data, v.uf, v.especie, v.serie, v.documento,
         v.cfop, v.situacao_nfe, v.modelo, v.emitente, v.cod_sit, v.base_calculo_icms_st, v.valor_icms_st
    from tresk_fis.v_nota_saida_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_emissao between par.ini and par.fim and par.saida = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_53 = 1 and coalesce(v.base_calculo_icms_st, 0) > 0 and par.grf = 1
  union all
  select v.tipo_pessoa, v.cpf_cnpj, v.rg_inscricao, v.data_saida_entrada, v.uf, v.especie, v.serie, v.documento,
         v.cfop, v.situacao_nfe, v.modelo, v.emitente, v.cod_sit, v.base_calculo_icms_st, v.valor_icms_st
    from tresk_fis.v_nota_entrada_icms v, par
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between par.ini and par.fim and par.entrada = 'S'
     and (par.uf is null or v.uf = par.uf)
     and v.registro_53 = 1 and coalesce(v.base_calculo_icms_st, 0) > 0 and par.grf = 1
), documentos as (
  select tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, especie, serie, documento, cfop, situacao_nfe, modelo,
         emitente, cod_sit, sum(coalesce(base_calculo_icms_st, 0)) base_st, sum(coalesce(valor_icms_st, 0)) icms_st
    from linhas
   group by tipo_pessoa, cpf_cnpj, rg_inscricao, data, uf, especie, serie, documento, cfop, situacao_nfe, modelo,
            emitente, cod_sit
)
select '53' campo01,
       tresk_fis.sintegra_cnpj(d.uf, d.cpf_cnpj) campo02,
       tresk_fis.sintegra_inscricao(d.uf, d.tipo_pessoa, d.rg_inscricao) campo03,
       tresk_fis.sintegra_data(d.data) campo04,
       rpad(coalesce(d.uf, ''), 2) campo05,
       codigo.modelo campo06,
       tresk_fis.sintegra_serie(d.serie) campo07,
       tresk_fis.sintegra_numero(d.documento) campo08,
       lpad(trunc(d.cfop)::text, 4, '0') campo09,
       codigo.emitente campo10,
       tresk_fis.sintegra_decimais(d.base_st, 13, 2) campo11,
       tresk_fis.sintegra_decimais(d.icms_st, 13, 2) campo12,
       '0000000000000' campo13,
       codigo.situacao campo14,
       rpad(' ', 30) campo15,
       count(*) over () registro53
  from documentos d
--#include CodigosDoDocumento
 order by d.data, tresk_fis.sintegra_numero(d.documento)
